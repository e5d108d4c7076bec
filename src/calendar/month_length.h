// The length of a month of a four-digit year in the Gregorian calendar,
// for the calendar file's checks, the date rules and walking a year.
#ifndef FEASTEL_CALENDAR_MONTH_LENGTH_H_
#define FEASTEL_CALENDAR_MONTH_LENGTH_H_

namespace feastel {

// True for the leap years of the Gregorian calendar.
bool IsLeapYear(int year);

// 28 to 31, by the Gregorian leap-year rule; `month` is 1 to 12.
int DaysInMonth(int year, int month);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_MONTH_LENGTH_H_
