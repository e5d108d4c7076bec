// What today is for the board: the operator's holidays of FEASTEL.CFG
// first, then the rows of FEASTEL.CAL, then the built-in rows of their
// years, then the rows computed by rule, then the default rows.
#ifndef FEASTEL_CALENDAR_DECIDE_DAY_H_
#define FEASTEL_CALENDAR_DECIDE_DAY_H_

#include "board/config.h"
#include "calendar/calendar_file.h"
#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"
#include "calendar/row_rules.h"

namespace feastel {

// The first matching operator pair gives a HolidayToday; otherwise
// LookupCalendar decides. An empty `calendar` decides as if the board had
// no FEASTEL.CAL; NoRowRules as if no row could be computed.
DayOutcome DecideDay(const Config& config, const CalendarFile& calendar,
                     const RowRules& rules, const DateParts& date);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_DECIDE_DAY_H_
