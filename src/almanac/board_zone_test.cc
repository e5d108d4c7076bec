// The board's zone: FEASTEL.CAL's setting before TZ before the system's
// zone, an unknown zone never used silently, and the hemisphere from the
// zone's place, else the setting, else north.
#include "almanac/board_zone.h"

#include <gtest/gtest.h>

#include "tests/support/model_zones.h"

namespace feastel {
namespace {

using testing::ModelTimeZone;

// One run of SetUpBoardZone: the environment and FEASTEL.CAL settings to give it, and the texts
// expected back.
struct ZoneCase {
  const char* label;
  const char* tz;       // nullptr: TZ not set
  const char* setting;  // FEASTEL.CAL's zone, "" for none
  std::optional<Hemisphere> hemisphere_setting;
  const char* description;
  const char* hemisphere;
  const char* problem;  // nullptr for none
};

TEST(BoardZoneTest, ChoosesAndDescribesTheZone) {
  const std::optional<Hemisphere> kNone;
  // The system's zone is America/New_York in every case. An unknown setting falls back to TZ when
  // TZ is known, and to the system's zone when TZ is unknown too, with both problems in one line.
  // Perth's coordinates outweigh a north setting, while CST6CDT, which the tables do not place,
  // takes the setting or else north.
  const ZoneCase cases[] = {
      {"system's zone", nullptr, "", kNone,
       "America/New_York (the system's zone)",
       "north, from the zone's coordinates, 40.7N", nullptr},
      {"TZ", "America/Phoenix", "", kNone, "America/Phoenix (TZ)",
       "north, from the zone's coordinates, 33.4N", nullptr},
      {"setting over TZ", "America/Phoenix", "Australia/Perth", kNone,
       "Australia/Perth (FEASTEL.CAL)",
       "south, from the zone's coordinates, 32.0S", nullptr},
      {"coordinates over the setting", nullptr, "Australia/Perth",
       Hemisphere::kNorth, "Australia/Perth (FEASTEL.CAL)",
       "south, from the zone's coordinates, 32.0S", nullptr},
      {"rule without a place", "CST6CDT", "", kNone, "CST6CDT (TZ)",
       "north, by default: the zone tables do not place this zone, and "
       "FEASTEL.CAL sets no hemisphere",
       nullptr},
      {"rule and the setting", "CST6CDT", "", Hemisphere::kSouth,
       "CST6CDT (TZ)", "south, from FEASTEL.CAL's hemisphere setting", nullptr},
      {"unknown TZ", "Europe/Berln", "", kNone,
       "America/New_York (the system's zone)",
       "north, from the zone's coordinates, 40.7N",
       "Unknown time zone \"Europe/Berln\" in TZ; using America/New_York "
       "(the system's zone)"},
      {"unknown setting", "America/Phoenix", "Mars/Olympus", kNone,
       "America/Phoenix (TZ)", "north, from the zone's coordinates, 33.4N",
       "FEASTEL.CAL: unknown time zone \"Mars/Olympus\"; using "
       "America/Phoenix (TZ)"},
      {"unknown setting and TZ", "Europe/Berln", "Mars/Olympus", kNone,
       "America/New_York (the system's zone)",
       "north, from the zone's coordinates, 40.7N",
       "FEASTEL.CAL: unknown time zone \"Mars/Olympus\", and "
       "\"Europe/Berln\" in TZ; using America/New_York (the system's zone)"},
  };
  for (const ZoneCase& c : cases) {
    // A fresh model for each case, since SetUpBoardZone selects zones in it and a case must not
    // inherit the previous case's choice.
    ModelTimeZone system("America/New_York");
    if (c.tz != nullptr) system.SetEnvironment(c.tz);
    CalendarSettings settings;
    settings.zone = c.setting;
    settings.hemisphere = c.hemisphere_setting;
    BoardZone board = SetUpBoardZone(system, settings);
    EXPECT_EQ(board.description, c.description) << c.label;
    EXPECT_EQ(board.hemisphere, c.hemisphere) << c.label;
    // value_or turns an absent problem into "none", so it compares as text with the "none" put in
    // for an expected nullptr.
    EXPECT_EQ(board.problem.value_or("none"),
              c.problem == nullptr ? "none" : c.problem)
        << c.label;
  }
}

TEST(BoardZoneTest, TheChosenZoneDatesTheCalendar) {
  ModelTimeZone system("UTC");
  system.SetEnvironment("Europe/Berln");
  CalendarSettings settings;
  settings.zone = "America/Phoenix";
  // The setting is known, so the unknown TZ is never checked and adds no problem.
  BoardZone board = SetUpBoardZone(system, settings);
  // Phoenix keeps UTC-7 all year, so the offset at instant 0 is -7 hours.
  EXPECT_EQ(board.zone.state(0).offset, -7 * 3600);
  // The system's zone follows too, so that the clock reads today there.
  EXPECT_EQ(system.Identity().name, "America/Phoenix");
  ModelTimeZone unknown("UTC");
  unknown.SetEnvironment("Europe/Berln");
  // With no settings, the unknown TZ is replaced by the system's zone, UTC here, and the identity
  // no longer comes from the environment.
  SetUpBoardZone(unknown, {});
  EXPECT_EQ(unknown.Identity().name, "UTC");
  EXPECT_FALSE(unknown.Identity().from_environment);
}

}  // namespace
}  // namespace feastel
