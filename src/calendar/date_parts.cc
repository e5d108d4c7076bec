// Builds the date's text as MM-DD-YYYY and takes the month, day and
// two-digit year from that text.
#include "calendar/date_parts.h"

namespace feastel {
namespace {

std::string TwoDigits(int value) {
  char text[3] = {static_cast<char>('0' + value / 10 % 10),
                  static_cast<char>('0' + value % 10), '\0'};
  return text;
}

}  // namespace

DateParts MakeDateParts(const LocalDate& date) {
  DateParts parts;
  parts.month_text = TwoDigits(date.month);
  parts.day_text = TwoDigits(date.day);
  parts.year_text = TwoDigits(((date.year % 100) + 100) % 100);
  parts.month = std::stoi(parts.month_text);
  parts.day = std::stoi(parts.day_text);
  parts.year = std::stoi(parts.year_text);
  parts.full_year = date.year;
  return parts;
}

DateParts ReadDateParts(Clock& clock) { return MakeDateParts(clock.Today()); }

}  // namespace feastel
