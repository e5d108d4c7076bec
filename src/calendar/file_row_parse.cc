// The row reader: a small cursor over the row's text for the syntax, then
// the month-wide checks on what was read (days, coverage, counts).
#include "calendar/file_row_parse.h"

#include <array>
#include <cstdio>

#include "calendar/month_length.h"
#include "platform/ascii_text.h"
#include "platform/device_names.h"

namespace feastel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ',' || c == '|' || c == '+'; }
bool IsCodeChar(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }
  std::string_view Rest() const { return rest_; }

  // True when at least one blank was skipped.
  bool SkipBlanks() {
    std::size_t n = 0;
    while (n < rest_.size() && IsBlank(rest_[n])) ++n;
    rest_.remove_prefix(n);
    return n > 0;
  }

  bool Eat(char c) {
    if (Peek() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // A run of 1 to `max_digits` digits, not followed by another digit.
  std::optional<int> Number(std::size_t max_digits) {
    std::size_t n = 0;
    int value = 0;
    while (n < rest_.size() && IsDigit(rest_[n])) {
      value = value * 10 + (rest_[n] - '0');
      if (++n > max_digits) return std::nullopt;
    }
    if (n == 0) return std::nullopt;
    rest_.remove_prefix(n);
    return value;
  }

  // The text up to the next blank or separator: a code, a label or a
  // number in the wrong place, checked by the caller.
  std::string_view Word() {
    std::size_t n = 0;
    while (n < rest_.size() && !IsBlank(rest_[n]) && !IsSeparator(rest_[n])) {
      ++n;
    }
    std::string_view word = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return word;
  }

 private:
  std::string_view rest_;
};

// The item that `text` begins with: up to the next comma or bar, blanks at
// its end dropped. Only needed to name a faulty item.
std::string_view ItemText(std::string_view text) {
  std::string_view item = text.substr(0, text.find_first_of(",|"));
  while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
  return item;
}

// A text of the file in a problem, cut short past 40 bytes: a line may be
// 64 KiB long.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string quoted = "\"";
  quoted.append(text.substr(0, kShown));
  return quoted.append(text.size() > kShown ? "...\"" : "\"");
}

// "2027-03 ", which opens every problem of a row.
std::string Prefix(const FileRow& row) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d ", row.year, row.month);
  return text;
}

std::optional<std::string> BadCode(std::string_view code) {
  if (!IsFileCode(code)) {
    return "code " + Quoted(code) + " is not 1 to 8 letters and digits";
  }
  // Refused on every system, so that the file means the same on Windows.
  if (std::optional<std::string> device = DeviceNamed(code)) {
    return "code " + Quoted(code) + " names the Windows device " + *device +
           ", not a screen file";
  }
  return std::nullopt;
}

// "DAY CODE" or "DAY CODE+SECOND".
std::optional<std::string> ReadHoliday(Cursor& cursor, FileRow& row) {
  auto bad = [start = cursor.Rest()] {
    return "holiday day " + Quoted(ItemText(start)) +
           " is not DAY CODE or DAY CODE+CODE";
  };
  std::optional<int> day = cursor.Number(2);
  if (!day || !cursor.SkipBlanks()) return bad();
  std::string_view code = cursor.Word();
  if (code.empty()) return bad();
  if (auto problem = BadCode(code)) return problem;
  std::string_view second;
  cursor.SkipBlanks();
  if (cursor.Eat('+')) {
    cursor.SkipBlanks();
    second = cursor.Word();
    if (second.empty()) return bad();
    if (auto problem = BadCode(second)) return problem;
    cursor.SkipBlanks();
  }
  if (!cursor.AtEnd() && cursor.Peek() != ',' && cursor.Peek() != '|') {
    return bad();
  }
  FileHoliday& holiday = row.holidays.emplace_back();
  holiday.day = *day;
  holiday.code.assign(code);
  holiday.second_code.assign(second);
  return std::nullopt;
}

// "FIRST-LAST LABEL BASE".
std::optional<std::string> ReadSegment(Cursor& cursor, FileRow& row) {
  auto bad = [start = cursor.Rest()] {
    return "countdown segment " + Quoted(ItemText(start)) +
           " is not FIRST-LAST LABEL BASE";
  };
  std::optional<int> first = cursor.Number(2);
  cursor.SkipBlanks();
  if (!first || !cursor.Eat('-')) return bad();
  cursor.SkipBlanks();
  std::optional<int> last = cursor.Number(2);
  if (!last || !cursor.SkipBlanks()) return bad();
  std::string_view label_text = cursor.Word();
  if (label_text.empty() || !cursor.SkipBlanks()) return bad();
  std::optional<int> base = cursor.Number(3);
  if (!base) return bad();
  cursor.SkipBlanks();
  if (!cursor.AtEnd() && cursor.Peek() != ',') return bad();
  std::optional<CountdownLabel> label = CountdownLabelFromText(label_text);
  FileSegment segment{*first, *last, label.value_or(CountdownLabel::kChristmas),
                      *base,  {},    {}};
  // Another word counts to the board's observance of that code, which the
  // file as a whole must hold.
  if (!label) {
    if (!IsFileCode(label_text)) {
      return "unknown countdown label " + Quoted(label_text);
    }
    segment.own_code = std::string(label_text);
  }
  row.segments.push_back(std::move(segment));
  return std::nullopt;
}

// Items separated by commas, up to `stop` (the bar) or the end.
template <typename ReadItem>
std::optional<std::string> ReadList(Cursor& cursor, char stop,
                                    ReadItem read_item, FileRow& row) {
  cursor.SkipBlanks();
  if (cursor.AtEnd() || cursor.Peek() == stop) return std::nullopt;
  for (;;) {
    if (auto problem = read_item(cursor, row)) return problem;
    if (!cursor.Eat(',')) return std::nullopt;
    cursor.SkipBlanks();
  }
}

std::optional<std::string> ReadYearMonth(Cursor& cursor, FileRow& row) {
  std::string_view rest = cursor.Rest();
  bool shaped = rest.size() >= 7 && rest[4] == '-';
  for (std::size_t i : {0, 1, 2, 3, 5, 6}) {
    shaped = shaped && IsDigit(rest[i]);
  }
  if (!shaped || (rest.size() > 7 && !IsBlank(rest[7]) && rest[7] != '|')) {
    return std::string(
        "not a calendar row: a row begins with its year and month, as 2027-03");
  }
  row.year = *cursor.Number(4);
  cursor.Eat('-');
  row.month = *cursor.Number(2);
  if (row.year < kFirstFileYear || row.year > kLastFileYear) {
    return "year " + std::to_string(row.year) + " is outside 1900 to 2099";
  }
  if (row.month < 1 || row.month > 12) {
    return "month " + std::string(rest.substr(5, 2)) + " does not exist";
  }
  return std::nullopt;
}

std::optional<std::string> ReadRow(std::string_view text, FileRow& row) {
  row.holidays.clear();
  row.segments.clear();
  Cursor cursor(text);
  if (auto problem = ReadYearMonth(cursor, row)) return problem;
  auto with_prefix = [&](const std::string& problem) {
    return Prefix(row) + problem;
  };
  if (auto problem = ReadList(cursor, '|', ReadHoliday, row)) {
    return with_prefix(*problem);
  }
  cursor.SkipBlanks();
  if (!cursor.Eat('|')) {
    return with_prefix(
        "has no \"|\" between the holiday days and the countdown segments");
  }
  // A segment ends at a comma or at the end of the row.
  if (auto problem = ReadList(cursor, '\0', ReadSegment, row)) {
    return with_prefix(*problem);
  }
  return std::nullopt;
}

// Days, coverage and counts of a row whose syntax is right.
std::optional<std::string> CheckRow(const FileRow& row) {
  const int last_day = DaysInMonth(row.year, row.month);
  auto in_month = [&](int day) -> std::optional<std::string> {
    if (day >= 1 && day <= last_day) return std::nullopt;
    return Prefix(row) + "has no day " + std::to_string(day);
  };
  std::array<int, 32> holiday_entries{};
  std::array<int, 32> segment_entries{};
  for (const FileHoliday& holiday : row.holidays) {
    if (auto problem = in_month(holiday.day)) return problem;
    ++holiday_entries[holiday.day];
  }
  for (const FileSegment& segment : row.segments) {
    if (auto problem = in_month(segment.first_day)) return problem;
    if (auto problem = in_month(segment.last_day)) return problem;
    if (segment.first_day > segment.last_day) {
      return Prefix(row) + "segment " + std::to_string(segment.first_day) +
             "-" + std::to_string(segment.last_day) + " runs backwards";
    }
    for (int day = segment.first_day; day <= segment.last_day; ++day) {
      ++segment_entries[day];
    }
  }
  for (int day = 1; day <= last_day; ++day) {
    if (holiday_entries[day] > 1 || segment_entries[day] > 1) {
      return Prefix(row) + "covers day " + std::to_string(day) + " twice";
    }
    if (holiday_entries[day] == 0 && segment_entries[day] == 0) {
      return Prefix(row) + "does not cover day " + std::to_string(day);
    }
  }
  for (const FileSegment& segment : row.segments) {
    for (int day = segment.first_day; day <= segment.last_day; ++day) {
      int count = segment.base - day;
      if (holiday_entries[day] == 0 && (count < 1 || count > kMaxFileCount)) {
        return Prefix(row) + "counts " + std::to_string(count) +
               " days on day " + std::to_string(day) + " (1 to 99 allowed)";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsFileCode(std::string_view code) {
  if (code.empty() || code.size() > kMaxFileCodeLength) return false;
  for (char c : code) {
    if (!IsCodeChar(c)) return false;
  }
  return true;
}

std::optional<std::string> ParseFileRow(std::string_view text, FileRow& row) {
  if (auto problem = ReadRow(text, row)) return problem;
  return CheckRow(row);
}

}  // namespace feastel
