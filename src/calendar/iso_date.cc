// Parses and prints YYYY-MM-DD dates strictly: fixed width, digits only,
// and only days that exist in the Gregorian calendar.
#include "calendar/iso_date.h"

namespace feastel {
namespace {

// The value of `text` if it is all digits.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string Padded(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

}  // namespace

std::optional<int> ParseIsoYear(std::string_view text) {
  if (text.size() != 4) return std::nullopt;
  std::optional<int> year = Digits(text);
  if (!year || *year == 0) return std::nullopt;
  return year;
}

std::optional<LocalDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  std::optional<int> year = ParseIsoYear(text.substr(0, 4));
  std::optional<int> month = Digits(text.substr(5, 2));
  std::optional<int> day = Digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  if (*month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  return LocalDate{*year, *month, *day};
}

std::string FormatIsoDate(const LocalDate& date) {
  return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" +
         Padded(date.day, 2);
}

LocalDate NextDay(const LocalDate& date) {
  if (date.day < DaysInMonth(date.year, date.month)) {
    return {date.year, date.month, date.day + 1};
  }
  if (date.month < 12) return {date.year, date.month + 1, 1};
  return {date.year + 1, 1, 1};
}

LocalDate OneYearLater(const LocalDate& date) {
  if (date.month == 2 && date.day > DaysInMonth(date.year + 1, 2)) {
    return {date.year + 1, 3, 1};
  }
  return {date.year + 1, date.month, date.day};
}

bool IsBefore(const LocalDate& a, const LocalDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

}  // namespace feastel
