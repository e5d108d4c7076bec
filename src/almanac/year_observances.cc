// Gathers the observances of one year from each rule and sorts them by day.
// Astronomical instants count on the local date they fall on; a full moon
// late on December 31 UTC may belong to the next year locally.
#include "almanac/year_observances.h"

#include <algorithm>

#include "almanac/civil_observances.h"
#include "almanac/computus.h"
#include "almanac/daylight_saving.h"
#include "almanac/hebrew_calendar.h"
#include "almanac/moon_phases.h"
#include "almanac/seasons.h"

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

void AddSkyEvents(int year, const UtcOffset& offset, Observances& out) {
  int first = DayNumber({year, 1, 1});
  int last = DayNumber({year, 12, 31});
  for (UtcSeconds moon : FullMoons(year, year)) {
    int day = LocalDayOf(moon, offset);
    if (day >= first && day <= last) out.push_back({day, "FULL"});
  }
  out.push_back(
      {LocalDayOf(SeasonStart(year, Season::kMarchEquinox), offset), "SPRI"});
  out.push_back(
      {LocalDayOf(SeasonStart(year, Season::kJuneSolstice), offset), "SUMM"});
  out.push_back(
      {LocalDayOf(SeasonStart(year, Season::kSeptemberEquinox), offset),
       "AUTU"});
  out.push_back(
      {LocalDayOf(SeasonStart(year, Season::kDecemberSolstice), offset),
       "WINT"});
}

}  // namespace

Observances YearObservances(int year, const UtcOffset& offset) {
  Observances out;
  AddCivilObservances(year, out);
  AddDaylightSaving(year, out);
  AddChurchDays(year, out);
  AddJewishHolidays(year, out);
  AddSkyEvents(year, offset, out);
  std::stable_sort(
      out.begin(), out.end(),
      [](const Observance& a, const Observance& b) { return a.day < b.day; });
  return out;
}

}  // namespace feastel
