// Gregorian dates as day numbers, so that date rules can add days and find
// weekdays. Day 0 is January 1, 1970; the proleptic calendar runs both ways.
#ifndef FEASTEL_ALMANAC_CIVIL_DATE_H_
#define FEASTEL_ALMANAC_CIVIL_DATE_H_

#include <compare>

namespace feastel {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31

  auto operator<=>(const CivilDate&) const = default;
};

enum Weekday : int {
  kSunday,
  kMonday,
  kTuesday,
  kWednesday,
  kThursday,
  kFriday,
  kSaturday
};

// Days from January 1, 1970 to `date` (negative before it).
int DayNumber(const CivilDate& date);

// The date of a day number.
CivilDate DateOfDayNumber(int day_number);

// The weekday of a day number.
Weekday WeekdayOf(int day_number);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_CIVIL_DATE_H_
