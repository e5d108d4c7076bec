// Day numbers of the Gregorian calendar by whole-number arithmetic on eras of
// 400 years, with the year taken to begin on March 1 so February comes last.
#include "almanac/civil_date.h"

namespace feastel {
namespace {

constexpr int kDaysPerEra = 146097;
constexpr int kEpochShift = 719468;  // days from 0000-03-01 to 1970-01-01

int FloorDiv(int a, int b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

int DayNumber(const CivilDate& date) {
  int year = date.month <= 2 ? date.year - 1 : date.year;
  int era = FloorDiv(year, 400);
  int year_of_era = year - era * 400;
  int month_from_march = (date.month + 9) % 12;
  int day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
  int day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * kDaysPerEra + day_of_era - kEpochShift;
}

CivilDate DateOfDayNumber(int day_number) {
  int shifted = day_number + kEpochShift;
  int era = FloorDiv(shifted, kDaysPerEra);
  int day_of_era = shifted - era * kDaysPerEra;
  int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 -
                     day_of_era / 146096) /
                    365;
  int day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  int month_from_march = (5 * day_of_year + 2) / 153;
  int day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
  int month =
      month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
  int year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return CivilDate{year, month, day};
}

Weekday WeekdayOf(int day_number) {
  return static_cast<Weekday>(((day_number % 7) + 7 + kThursday) % 7);
}

}  // namespace feastel
