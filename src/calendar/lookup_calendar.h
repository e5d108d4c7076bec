// The calendar's answer for a date: FEASTEL.CAL's row for the month and
// four-digit year, else the built-in row (1994 to 2005, the years the
// built-in data was written for), else the row computed by rule, else the
// month's default row, gives a holiday or a countdown.
#ifndef FEASTEL_CALENDAR_LOOKUP_CALENDAR_H_
#define FEASTEL_CALENDAR_LOOKUP_CALENDAR_H_

#include "calendar/calendar_file.h"
#include "calendar/calendar_row.h"
#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"
#include "calendar/row_rules.h"

namespace feastel {

// The built-in row that serves `month` of the two-digit `year`: the year's
// own, else the month's default row. Year first, as everywhere.
const CalendarRow& BuiltInRow(int two_digit_year, int month);

// Reads only the tables; yields an outcome for every real date and for
// February 29 of every year.
DayOutcome LookupCalendar(const DateParts& date);

// The outcome of `day` by a FEASTEL.CAL row, which covers every day of its
// month.
DayOutcome LookupFileRow(const FileRow& row, int day);

// The first and last years that the built-in rows serve as written; in the
// other years the rules compute the true calendar where they reach, and
// the built-in and default rows serve only beyond them.
inline constexpr int kFirstBuiltInYear = 1994;
inline constexpr int kLastBuiltInYear = 2005;

// The file's row for the date's four-digit year and month where it has
// one; else, from 1994 to 2005, the built-in calendar; else the row of
// `rules`; else the built-in calendar.
DayOutcome LookupCalendar(const CalendarFile& file, const RowRules& rules,
                          const DateParts& date);

// Which rows serve a month of a four-digit year.
enum class RowSource { kCalendarFile, kBuiltIn, kComputed, kDefault };
RowSource RowSourceFor(const CalendarFile& file, const RowRules& rules,
                       int full_year, int month);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_LOOKUP_CALENDAR_H_
