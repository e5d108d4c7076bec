// The day's decision: operator pairs, then the calendar rows.
// Shared by the nightly run and the preview so that both decide alike.
#include "calendar/decide_day.h"

#include "calendar/lookup_calendar.h"
#include "calendar/user_holidays.h"

namespace feastel {

DayOutcome DecideDay(const Config& config, const CalendarFile& calendar,
                     const RowRules& rules, const DateParts& date) {
  if (auto holiday = MatchUserHolidays(config, date)) return *holiday;
  return LookupCalendar(calendar, rules, date);
}

}  // namespace feastel
