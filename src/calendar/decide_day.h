// What today is for the board: the operator's holidays of FEASTEL.CFG
// first, then the built-in calendar. Pure: reads nothing but its arguments.
#ifndef FEASTEL_CALENDAR_DECIDE_DAY_H_
#define FEASTEL_CALENDAR_DECIDE_DAY_H_

#include "board/config.h"
#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"

namespace feastel {

// The first matching operator pair gives a HolidayToday; otherwise the
// built-in calendar's outcome for the date.
DayOutcome DecideDay(const Config& config, const DateParts& date);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_DECIDE_DAY_H_
