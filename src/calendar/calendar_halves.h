// The calendar tables of each half of the year, joined by MonthRows into the
// one view of all twelve months.
#ifndef FEASTEL_CALENDAR_CALENDAR_HALVES_H_
#define FEASTEL_CALENDAR_CALENDAR_HALVES_H_

#include <span>

#include "calendar/calendar_row.h"

namespace feastel {

// The rows of `month`, 1 to 6, default row first.
std::span<const CalendarRow> RowsJanuaryToJune(int month);

// The rows of `month`, 7 to 12, default row first.
std::span<const CalendarRow> RowsJulyToDecember(int month);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_CALENDAR_HALVES_H_
