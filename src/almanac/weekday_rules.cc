// Counting weekdays from the first or the last day of a month.
#include "almanac/weekday_rules.h"

#include "calendar/month_length.h"

namespace feastel {

int NthWeekday(int year, int month, Weekday weekday, int n) {
  int first = DayNumber(CivilDate{year, month, 1});
  int ahead = (weekday - WeekdayOf(first) + 7) % 7;
  return first + ahead + 7 * (n - 1);
}

int LastWeekday(int year, int month, Weekday weekday) {
  int last = DayNumber(CivilDate{year, month, DaysInMonth(year, month)});
  int back = (WeekdayOf(last) - weekday + 7) % 7;
  return last - back;
}

}  // namespace feastel
