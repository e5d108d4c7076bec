// The built-in calendar's answer for a date: the row for the month and
// two-digit year (or the month's default row) gives a holiday or a countdown.
#ifndef FEASTEL_CALENDAR_LOOKUP_CALENDAR_H_
#define FEASTEL_CALENDAR_LOOKUP_CALENDAR_H_

#include "calendar/calendar_row.h"
#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"

namespace feastel {

// The row that serves (month, year): the year's own, else the default row.
const CalendarRow& RowFor(int month, int year);

// Reads only the tables; yields an outcome for every real date and for
// February 29 of every year.
DayOutcome LookupCalendar(const DateParts& date);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_LOOKUP_CALENDAR_H_
