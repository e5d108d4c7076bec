// What today is for the board: the operator's holidays of FEASTEL.CFG
// first, then the rows of FEASTEL.CAL, then the built-in calendar. Pure:
// reads nothing but its arguments.
#ifndef FEASTEL_CALENDAR_DECIDE_DAY_H_
#define FEASTEL_CALENDAR_DECIDE_DAY_H_

#include "board/config.h"
#include "calendar/calendar_file.h"
#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"

namespace feastel {

// The first matching operator pair gives a HolidayToday; otherwise the
// calendar file's row for the four-digit year and month, then the built-in
// row, then the default row decide. An empty `calendar` decides as if the
// board had no FEASTEL.CAL.
DayOutcome DecideDay(const Config& config, const CalendarFile& calendar,
                     const DateParts& date);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_DECIDE_DAY_H_
