// What an operator's date text means to the run, and what it would need to
// be when it means no day at all ("9-15" wants to be "09-15").
#ifndef FEASTEL_PREVIEW_DATE_TEXT_ADVICE_H_
#define FEASTEL_PREVIEW_DATE_TEXT_ADVICE_H_

#include <optional>
#include <string>
#include <string_view>

namespace feastel {

struct MonthDay {
  int month = 0;
  int day = 0;
  bool operator==(const MonthDay&) const = default;
};

// The one day of the year (February 29 included) that the run's matcher
// takes `date_text` for, or nothing when it matches no day of any year.
std::optional<MonthDay> DayOfDateText(std::string_view date_text);

// For a text that matches no day: what it should be, such as "write 09-15",
// or why it cannot be one ("there is no month 13").
std::string DateTextAdvice(std::string_view date_text);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_DATE_TEXT_ADVICE_H_
