// The days that US holidays by weekday are defined by: the n-th or the last
// given weekday of a month.
#ifndef FEASTEL_ALMANAC_WEEKDAY_RULES_H_
#define FEASTEL_ALMANAC_WEEKDAY_RULES_H_

#include "almanac/civil_date.h"

namespace feastel {

// The day number of the `n`-th (1 to 5) `weekday` of the month; the fifth
// may lie past the month's end.
int NthWeekday(int year, int month, Weekday weekday, int n);

// The day number of the month's last `weekday`.
int LastWeekday(int year, int month, Weekday weekday);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_WEEKDAY_RULES_H_
