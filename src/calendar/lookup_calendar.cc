// Looks a date up in the calendar rows. No date arithmetic: the rows are the
// whole truth, odd values included.
#include "calendar/lookup_calendar.h"

#include <stdexcept>
#include <string>

namespace feastel {

const CalendarRow& RowFor(int month, int year) {
  std::span<const CalendarRow> rows = MonthRows(month);
  for (const CalendarRow& row : rows.subspan(1)) {
    if (row.year == year) return row;
  }
  return rows.front();
}

DayOutcome LookupCalendar(const DateParts& date) {
  const CalendarRow& row = RowFor(date.month, date.year);
  for (const HolidayDay& holiday : row.holidays) {
    if (holiday.day == date.day) {
      return HolidayToday{std::string(holiday.code),
                          std::string(holiday.second_code)};
    }
  }
  for (const CountdownSegment& segment : row.segments) {
    if (segment.first_day <= date.day && date.day <= segment.last_day) {
      return Countdown{segment.base - date.day, segment.label};
    }
  }
  // Unreachable for real dates: every row covers every day of its month.
  throw std::logic_error("no calendar entry for " + date.month_text + "-" +
                         date.day_text + "-" + date.year_text);
}

}  // namespace feastel
