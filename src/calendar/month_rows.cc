// Finds a month's calendar rows in the table of its half of the year. A month
// outside 1 to 12 is no date the clock gives; it is refused, not guessed at.
#include <stdexcept>
#include <string>

#include "calendar/calendar_halves.h"
#include "calendar/calendar_row.h"

namespace feastel {

std::span<const CalendarRow> MonthRows(int month) {
  if (month < 1 || month > 12) {
    throw std::out_of_range("no calendar month " + std::to_string(month));
  }
  return month <= 6 ? RowsJanuaryToJune(month) : RowsJulyToDecember(month);
}

}  // namespace feastel
