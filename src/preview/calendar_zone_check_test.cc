// What the check says of the calendar's zone and rows: the zone, seasons
// and sources of the coming months, and the warnings where the run would
// not use what the operator meant.
#include "preview/calendar_zone_check.h"

#include <gtest/gtest.h>

#include "tests/support/model_zones.h"

namespace feastel {
namespace {

using testing::ModelTimeZone;

BoardCalendar CalendarOf(ModelTimeZone& system, const std::string& text) {
  LoadedCalendar loaded = ParseCalendarText(text);
  BoardZone zone = SetUpBoardZone(system, loaded.settings);
  ComputedRows rules(zone.zone);
  return {std::move(loaded), std::move(zone), std::move(rules)};
}

std::vector<std::string> Lines(const std::vector<CheckFinding>& findings) {
  std::vector<std::string> lines;
  for (const CheckFinding& finding : findings) {
    lines.push_back(FindingLine(finding));
  }
  return lines;
}

TEST(CalendarZoneCheckTest, SaysWhichZoneSeasonsAndRowsServe) {
  ModelTimeZone system("America/New_York");
  BoardCalendar calendar = CalendarOf(
      system,
      "zone = Australia/Perth\n"
      "2027-01  1 NEWY, 9 ANNV, 18 KING, 22 FULL | 2-31 VALENTINES 45\n");
  EXPECT_EQ(
      CalendarAboutLines(calendar, {2026, 12, 13}),
      (std::vector<std::string>{
          "Calendar zone: Australia/Perth (FEASTEL.CAL).",
          "Seasons: south, from the zone's coordinates, 32.0S.",
          "Country set: none (the US days).",
          "Calendar rows for the coming twelve months: 2026-12: computed for "
          "Australia/Perth (FEASTEL.CAL); 2027-01: FEASTEL.CAL; 2027-02 to "
          "2027-12: computed for Australia/Perth (FEASTEL.CAL)."}));
  EXPECT_EQ(CheckCalendarZone(calendar, {2026, 12, 13}, {2027, 12, 13}),
            std::vector<CheckFinding>{});
}

TEST(CalendarZoneCheckTest, WarnsWhereTheRunWouldNotDoWhatWasMeant) {
  ModelTimeZone system("America/New_York");
  system.SetEnvironment("Europe/Berln");
  BoardCalendar unknown = CalendarOf(system, "");
  EXPECT_EQ(Lines(CheckCalendarZone(unknown, {2026, 12, 13}, {2027, 12, 13})),
            (std::vector<std::string>{
                "TZ: warning: Unknown time zone \"Europe/Berln\" in TZ; using "
                "America/New_York (the system's zone)"}));

  ModelTimeZone phoenix("America/Phoenix");
  BoardCalendar elsewhere = CalendarOf(
      phoenix,
      "# Dates are local to America/New_York (TZ); UTC offsets seen: -05:00\n"
      "2027-01  1 NEWY, 18 KING, 22 FULL | 2-31 VALENTINES 45\n");
  EXPECT_EQ(
      Lines(CheckCalendarZone(elsewhere, {2026, 12, 13}, {2027, 12, 13})),
      (std::vector<std::string>{
          "FEASTEL.CAL: warning: its rows were made for America/New_York, "
          "but the board's zone is America/Phoenix (the system's zone); full "
          "moons, seasons and clock changes may fall a day off. Remove the "
          "rows to have them computed for the board's zone, or make them "
          "again with feastel-calendar"}));

  BoardCalendar missing_set = CalendarOf(phoenix, "country = GX\n");
  missing_set.loaded.country_problem = "no country set \"GX\" in countries";
  EXPECT_EQ(
      Lines(CheckCalendarZone(missing_set, {2026, 12, 13}, {2027, 12, 13})),
      (std::vector<std::string>{
          "FEASTEL.CAL: warning: country set GX not used: no country set "
          "\"GX\" in countries; the US days serve instead"}));
  EXPECT_EQ(CalendarAboutLines(missing_set, {2026, 12, 13})[2],
            "Country set: GX not used (the US days serve).");

  BoardCalendar beyond = CalendarOf(phoenix, "");
  EXPECT_EQ(Lines(CheckCalendarZone(beyond, {2099, 6, 1}, {2100, 6, 1})),
            (std::vector<std::string>{
                "FEASTEL.CAL: warning: built-in rows of another century would "
                "serve 2100-01 to 2100-05: they lack the moving holidays, and "
                "their counts are often false"}));
  EXPECT_EQ(Lines(CheckCalendarZone(beyond, {2150, 1, 1}, {2150, 3, 1})),
            (std::vector<std::string>{
                "FEASTEL.CAL: warning: default rows would serve 2150-01 to "
                "2150-02: they lack the moving holidays, and their counts are "
                "often false"}));
}

}  // namespace
}  // namespace feastel
