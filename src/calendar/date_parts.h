// Today's date as the calendar sees it: month, day and two-digit year, as
// numbers and as two-character texts with their leading zeros, and the
// four-digit year that FEASTEL.CAL rows are kept by.
#ifndef FEASTEL_CALENDAR_DATE_PARTS_H_
#define FEASTEL_CALENDAR_DATE_PARTS_H_

#include <string>

#include "platform/clock.h"

namespace feastel {

struct DateParts {
  std::string month_text;  // "07"
  std::string day_text;    // "04"
  std::string year_text;   // "96" for 1996 and for 2096
  int month = 0;
  int day = 0;
  int year = 0;       // 0 to 99
  int full_year = 0;  // four digits, as the clock gives it
};

// The parts of a four-digit-year date; the built-in calendar counts only the
// year's last two digits.
DateParts MakeDateParts(const LocalDate& date);

// Reads the system's local date once.
DateParts ReadDateParts(Clock& clock);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_DATE_PARTS_H_
