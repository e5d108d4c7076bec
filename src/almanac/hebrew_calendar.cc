// New Year (1 Tishri) from the mean conjunction (molad) of Tishri and the
// four postponement rules; the other days are counted from it. The rules
// are those of Maimonides, Mishneh Torah, Laws of the Sanctification of the
// New Moon: the molad in chapter 6, the postponements in chapter 7.
#include "almanac/hebrew_calendar.h"

namespace feastel {
namespace {

constexpr int kPartsPerHour = 1080;
// Day 1 of the count below is the day before the Hebrew epoch; this moves
// it to the day numbers of civil_date.h (day 0 is January 1, 1970).
constexpr int kDayNumberShift = 1373429 + 719163;
constexpr int kHebrewYearOffset = 3761;  // Hebrew year from September on
constexpr int kNisan15BeforeTishri1 = 163;

bool IsHebrewLeapYear(int year) { return (7 * year + 1) % 19 < 7; }

// Days from the epoch count to 1 Tishri of `year`.
int ElapsedDays(int year) {
  int cycle_year = (year - 1) % 19;
  int months =
      235 * ((year - 1) / 19) + 12 * cycle_year + (7 * cycle_year + 1) / 19;
  int parts = 204 + 793 * (months % 1080);
  int hours = 5 + 12 * months + 793 * (months / 1080) + parts / kPartsPerHour;
  int day = 1 + 29 * months + hours / 24;
  int day_parts = kPartsPerHour * (hours % 24) + parts % kPartsPerHour;
  bool late_molad = day_parts >= 18 * kPartsPerHour;
  bool tuesday_rule = day % 7 == 2 && day_parts >= 9 * kPartsPerHour + 204 &&
                      !IsHebrewLeapYear(year);
  bool monday_rule = day % 7 == 1 && day_parts >= 15 * kPartsPerHour + 589 &&
                     IsHebrewLeapYear(year - 1);
  if (late_molad || tuesday_rule || monday_rule) ++day;
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) ++day;  // not Sun, Wed, Fri
  return day;
}

int NewYearDay(int year) { return ElapsedDays(year) - kDayNumberShift + 1; }

// Heshvan has 30 days in a complete year (355 or 385 days), else 29.
int HeshvanLength(int year) {
  int year_length = ElapsedDays(year + 1) - ElapsedDays(year);
  return year_length % 10 == 5 ? 30 : 29;
}

}  // namespace

JewishHolidays JewishHolidaysOf(int gregorian_year) {
  int year = gregorian_year + kHebrewYearOffset;
  int new_year = NewYearDay(year);
  JewishHolidays days;
  days.passover = new_year - kNisan15BeforeTishri1;
  days.rosh_hashanah = new_year;
  days.yom_kippur = new_year + 9;
  days.hanukkah = new_year + 30 + HeshvanLength(year) + 24;
  return days;
}

}  // namespace feastel
