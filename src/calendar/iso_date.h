// Calendar dates as an operator types them, YYYY-MM-DD: parsing, printing
// and stepping through days and years.
#ifndef FEASTEL_CALENDAR_ISO_DATE_H_
#define FEASTEL_CALENDAR_ISO_DATE_H_

#include <optional>
#include <string>
#include <string_view>

#include "calendar/month_length.h"
#include "platform/clock.h"

namespace feastel {

// A real date written as exactly ten characters YYYY-MM-DD, year 0001 to
// 9999; nothing for any other text.
std::optional<LocalDate> ParseIsoDate(std::string_view text);

// A year written as exactly four digits, 0001 to 9999.
std::optional<int> ParseIsoYear(std::string_view text);

// YYYY-MM-DD.
std::string FormatIsoDate(const LocalDate& date);

// The day after `date`.
LocalDate NextDay(const LocalDate& date);

// The same month and day a year later; March 1 for February 29.
LocalDate OneYearLater(const LocalDate& date);

// Whether `a` comes before `b` in the calendar.
bool IsBefore(const LocalDate& a, const LocalDate& b);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_ISO_DATE_H_
