// Gathers the observances of one year from each rule and sorts them by day.
// Astronomical instants count on the local date they fall on; a full moon
// late on December 31 UTC may belong to the next year locally.
#include "almanac/year_observances.h"

#include <algorithm>
#include <array>

#include "almanac/board_days.h"
#include "almanac/civil_observances.h"
#include "almanac/clock_changes.h"
#include "almanac/computus.h"
#include "almanac/hebrew_calendar.h"
#include "almanac/moon_phases.h"
#include "almanac/seasons.h"
#include "calendar/month_length.h"

namespace feastel {
namespace {

void AddChurchDays(int year, Observances& out) {
  int easter = DayNumber(EasterSunday(year));
  out.push_back({easter - 46, "ASHW"});
  out.push_back({easter - 7, "PALM"});
  out.push_back({easter - 2, "GOOD"});
  out.push_back({easter, "EAST"});
}

void AddJewishHolidays(int year, Observances& out) {
  JewishHolidays days = JewishHolidaysOf(year);
  out.push_back({days.passover, "PASS"});
  out.push_back({days.rosh_hashanah, "ROSH"});
  out.push_back({days.yom_kippur, "YOMK"});
  out.push_back({days.hanukkah, "HANU"});
}

// The codes of the four seasons, in the order March equinox, June
// solstice, September equinox, December solstice.
std::array<std::string_view, 4> SeasonCodes(Hemisphere hemisphere) {
  if (hemisphere == Hemisphere::kSouth) return {"AUTU", "WINT", "SPRI", "SUMM"};
  return {"SPRI", "SUMM", "AUTU", "WINT"};
}

void AddSkyEvents(int year, const LocalZone& zone, Observances& out) {
  int first = DayNumber({year, 1, 1});
  int last = DayNumber({year, 12, 31});
  for (UtcSeconds moon : FullMoons(year, year)) {
    int day = LocalDayOf(moon, zone);
    if (day >= first && day <= last) out.push_back({day, "FULL"});
  }
  constexpr std::array<Season, 4> kSeasons = {
      Season::kMarchEquinox, Season::kJuneSolstice, Season::kSeptemberEquinox,
      Season::kDecemberSolstice};
  std::array<std::string_view, 4> codes = SeasonCodes(zone.hemisphere);
  for (std::size_t i = 0; i < kSeasons.size(); ++i) {
    out.push_back({LocalDayOf(SeasonStart(year, kSeasons[i]), zone), codes[i]});
  }
}

Observances Gathered(int year, const LocalZone& zone, int first_month,
                     int last_month, const ObservanceSets& sets) {
  Observances out;
  AddBoardObservances(year, sets.board, out);
  if (sets.country != nullptr) {
    AddBoardObservances(year, sets.country->observances, out);
    AddSharedCivilObservances(year, out);
  } else {
    AddCivilObservances(year, out);
  }
  AddClockChanges(DayNumber({year, first_month, 1}),
                  DayNumber({year, last_month, DaysInMonth(year, last_month)}),
                  zone, out);
  AddChurchDays(year, out);
  AddJewishHolidays(year, out);
  AddSkyEvents(year, zone, out);
  std::stable_sort(
      out.begin(), out.end(),
      [](const Observance& a, const Observance& b) { return a.day < b.day; });
  return out;
}

}  // namespace

Observances YearObservances(int year, const LocalZone& zone,
                            const ObservanceSets& sets) {
  return Gathered(year, zone, 1, 12, sets);
}

Observances YearObservances(int year, const LocalZone& zone, int month,
                            const ObservanceSets& sets) {
  return Gathered(year, zone, month, month, sets);
}

}  // namespace feastel
