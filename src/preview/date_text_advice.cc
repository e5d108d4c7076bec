// Asks the run's own matcher about every day of a leap year, so that the
// answer is exactly the run's; the advice reads the text as month, day.
#include "preview/date_text_advice.h"

#include "calendar/date_parts.h"
#include "calendar/iso_date.h"
#include "calendar/user_holidays.h"

namespace feastel {
namespace {

constexpr int kLeapYear = 2000;
constexpr char kDateForm[] =
    "write the month then the day, each as two digits, such as 09-15";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) +
         static_cast<char>('0' + value % 10);
}

struct Reading {
  std::string_view month;
  std::string separator;
  std::string_view day;
};

// Month and day as written: 1 or 2 digits, one separator, 1 or 2 digits;
// or 3 or 4 digits with the day as the last two.
std::optional<Reading> ReadMonthDay(std::string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  if (digits == text.size() && (digits == 3 || digits == 4)) {
    return Reading{text.substr(0, digits - 2), "", text.substr(digits - 2)};
  }
  if (digits < 1 || digits > 2 || digits + 1 >= text.size()) {
    return std::nullopt;
  }
  std::string_view day = text.substr(digits + 1);
  if (day.size() > 2 || !IsDigit(day.front()) || !IsDigit(day.back())) {
    return std::nullopt;
  }
  return Reading{text.substr(0, digits), std::string(1, text[digits]), day};
}

}  // namespace

std::optional<MonthDay> DayOfDateText(std::string_view date_text) {
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(kLeapYear, month); ++day) {
      if (DateTextMatches(date_text, MakeDateParts({kLeapYear, month, day}))) {
        return MonthDay{month, day};
      }
    }
  }
  return std::nullopt;
}

std::string DateTextAdvice(std::string_view date_text) {
  std::optional<Reading> reading = ReadMonthDay(TrimBlanks(date_text));
  if (!reading) return kDateForm;
  int month = Number(reading->month);
  int day = Number(reading->day);
  if (month < 1 || month > 12) {
    return "there is no month " + std::string(reading->month);
  }
  if (day < 1 || day > DaysInMonth(kLeapYear, month)) {
    return "month " + TwoDigits(month) + " has no day " +
           std::string(reading->day);
  }
  std::string fixed = TwoDigits(month) + reading->separator + TwoDigits(day);
  if (!DayOfDateText(fixed)) return kDateForm;
  return "write " + fixed;
}

}  // namespace feastel
