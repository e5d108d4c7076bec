// The observance line read word by word: the code, the rule in one of its
// four shapes, then the optional parts in any order.
#include "calendar/board_observance.h"

#include <array>
#include <vector>

#include "calendar/file_row_parse.h"
#include "calendar/month_length.h"
#include "platform/ascii_text.h"
#include "platform/device_names.h"

namespace feastel {
namespace {

constexpr std::size_t kMaxNameLength = 17;
constexpr std::size_t kMaxTitleLength = 40;
constexpr int kMaxEasterOffset = 200;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The words of the line; a word that opens with a double quote runs to the
// next one, quotes included. Nothing when a quote is left open.
std::optional<std::vector<std::string_view>> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    if (text[i] == '"') {
      end = text.find('"', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      ++end;
    } else {
      while (end < text.size() && !IsBlank(text[end])) ++end;
    }
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

std::optional<int> Number(std::string_view text, std::size_t max_digits) {
  if (text.empty() || text.size() > max_digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// "MM-DD" of a real date; February 29 is one.
bool ReadMonthDay(std::string_view text, int& month, int& day) {
  if (text.size() != 5 || text[2] != '-') return false;
  int m = Number(text.substr(0, 2), 2).value_or(0);
  int d = Number(text.substr(3, 2), 2).value_or(0);
  if (m < 1 || m > 12 || d < 1) return false;
  if (d > DaysInMonth(2000, m)) return false;  // 2000: a leap year
  month = m;
  day = d;
  return true;
}

std::optional<int> Weekday(std::string_view text) {
  constexpr std::array<std::string_view, 7> kDays = {"sun", "mon", "tue", "wed",
                                                     "thu", "fri", "sat"};
  std::string lower = AsciiLowered(text);
  for (std::size_t i = 0; i < kDays.size(); ++i) {
    if (lower == kDays[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> Ordinal(std::string_view text) {
  constexpr std::array<std::string_view, 5> kOrdinals = {"1st", "2nd", "3rd",
                                                         "4th", "5th"};
  std::string lower = AsciiLowered(text);
  for (std::size_t i = 0; i < kOrdinals.size(); ++i) {
    if (lower == kOrdinals[i]) return static_cast<int>(i) + 1;
  }
  if (lower == "last") return 0;
  return std::nullopt;
}

const char kRuleHelp[] =
    "; write MM-DD, \"3rd mon of 01\", \"last mon of 05\", \"mon on/after "
    "05-18\" or \"easter+1\"";

// Reads the rule from words[at...]; advances `at` past it.
std::optional<std::string> ReadRule(const std::vector<std::string_view>& words,
                                    std::size_t& at, DateRule& rule) {
  if (at >= words.size()) return std::string("no date rule") + kRuleHelp;
  std::string_view first = words[at];
  std::string lower = AsciiLowered(first);
  using Kind = DateRule::Kind;
  if (ReadMonthDay(first, rule.month, rule.day)) {
    rule.kind = Kind::kFixed;
    ++at;
    return std::nullopt;
  }
  if (lower.starts_with("easter")) {
    rule.kind = Kind::kEaster;
    std::string_view rest = std::string_view(lower).substr(6);
    rule.offset = 0;
    if (!rest.empty()) {
      int n = rest.size() > 1 ? Number(rest.substr(1), 3).value_or(-1) : -1;
      if ((rest[0] != '+' && rest[0] != '-') || n < 0 || n > kMaxEasterOffset) {
        return "bad Easter rule " + QuotedPrintableAscii(first, 30) +
               ": write easter, easter+N or easter-N (N up to 200)";
      }
      rule.offset = rest[0] == '-' ? -n : n;
    }
    ++at;
    return std::nullopt;
  }
  if (std::optional<int> nth = Ordinal(first)) {
    int weekday =
        at + 1 < words.size() ? Weekday(words[at + 1]).value_or(-1) : -1;
    int month =
        at + 3 < words.size() ? Number(words[at + 3], 2).value_or(0) : 0;
    // A month read means the words up to it are there.
    if (month < 1 || month > 12 || weekday < 0 ||
        AsciiLowered(words[at + 2]) != "of") {
      return "bad weekday rule after " + QuotedPrintableAscii(first, 30) +
             ": write such as \"3rd mon of 01\" or \"last mon of 05\"";
    }
    rule.kind = *nth == 0 ? Kind::kLastWeekday : Kind::kNthWeekday;
    rule.nth = *nth;
    rule.weekday = weekday;
    rule.month = month;
    at += 4;
    return std::nullopt;
  }
  if (std::optional<int> weekday = Weekday(first)) {
    std::string how = at + 1 < words.size() ? AsciiLowered(words[at + 1]) : "";
    if ((how != "on/after" && how != "on/before") || at + 2 >= words.size() ||
        !ReadMonthDay(words[at + 2], rule.month, rule.day)) {
      return "bad weekday rule after " + QuotedPrintableAscii(first, 30) +
             ": write such as \"mon on/after 05-18\" or \"fri on/before "
             "12-24\"";
    }
    rule.kind = how == "on/after" ? Kind::kOnOrAfter : Kind::kOnOrBefore;
    rule.weekday = *weekday;
    at += 3;
    return std::nullopt;
  }
  return "unknown date rule " + QuotedPrintableAscii(first, 30) + kRuleHelp;
}

// What a quoted text is: its keyword, its name in a problem, its longest
// length, and whether it is held to printable ASCII. A countdown name goes
// into the box as its bytes are; a title becomes a starter screen's.
struct QuotedKind {
  std::string_view keyword;
  std::string_view what;
  std::size_t max;
  bool ascii_only;
};

constexpr QuotedKind kCountdownName{"countdown", "countdown name",
                                    kMaxNameLength, false};
constexpr QuotedKind kTitle{"title", "title", kMaxTitleLength, true};

// A quoted text of 1 to `kind.max` characters without control characters,
// into `text`.
std::optional<std::string> ReadQuoted(std::string_view word,
                                      const QuotedKind& kind,
                                      std::string& text) {
  if (word.size() < 2 || word.front() != '"' || word.back() != '"') {
    return std::string(kind.keyword) +
           " needs its name in double quotes, such as \"our birthday\"";
  }
  std::string_view inner = word.substr(1, word.size() - 2);
  std::string shown =
      std::string(kind.what) + " " + QuotedPrintableAscii(inner, 50);
  if (inner.empty() || inner.size() > kind.max) {
    return shown + " is not 1 to " + std::to_string(kind.max) + " characters";
  }
  for (char c : inner) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F)
      return shown + " holds a control character";
    if (byte > 0x7E && kind.ascii_only) {
      return shown + " holds a character other than printable ASCII";
    }
  }
  text = std::string(inner);
  return std::nullopt;
}

// from YYYY, to YYYY, title "TITLE", countdown DAYS "NAME", in any order,
// each once.
std::optional<std::string> ReadOptions(
    const std::vector<std::string_view>& words, std::size_t at,
    BoardObservance& observance) {
  bool from = false, to = false, countdown = false, title = false;
  while (at < words.size()) {
    std::string word = AsciiLowered(words[at]);
    bool has_value = at + 1 < words.size();
    if (word == "from" || word == "to") {
      bool& seen = word == "from" ? from : to;
      // Plain ints: an optional's value read in the same test as its
      // presence is a false alarm of memory checkers.
      int year = has_value ? Number(words[at + 1], 4).value_or(0) : 0;
      if (seen || year < kFirstFileYear || year > kLastFileYear) {
        return word + " needs one year from 1900 to 2099";
      }
      (word == "from" ? observance.from_year : observance.to_year) = year;
      seen = true;
      at += 2;
    } else if (word == "countdown") {
      int days = has_value ? Number(words[at + 1], 2).value_or(0) : 0;
      if (countdown || days < 1 || days > kMaxFileCount) {
        return std::string("countdown needs its days, 1 to 99, and a name");
      }
      if (at + 2 >= words.size()) {
        return std::string("countdown needs a name after its days");
      }
      std::string name;
      if (auto problem = ReadQuoted(words[at + 2], kCountdownName, name)) {
        return problem;
      }
      observance.countdown_name = CentredCountdownName(name);
      observance.countdown_days = days;
      countdown = true;
      at += 3;
    } else if (word == "title" && !title && has_value) {
      if (auto problem = ReadQuoted(words[at + 1], kTitle, observance.title)) {
        return problem;
      }
      title = true;
      at += 2;
    } else {
      return "unexpected " + QuotedPrintableAscii(words[at], 30) +
             " (after the rule: from YYYY, to YYYY, title \"TITLE\", "
             "countdown DAYS \"NAME\")";
    }
  }
  if (observance.from_year > observance.to_year) {
    return "from " + std::to_string(observance.from_year) + " comes after to " +
           std::to_string(observance.to_year);
  }
  return std::nullopt;
}

}  // namespace

bool IsObservanceText(std::string_view text) {
  return text.size() >= 7 && AsciiLowered(text.substr(0, 7)) == "observe" &&
         (text.size() == 7 || IsBlank(text[7]));
}

std::optional<std::string> ParseObservance(std::string_view text,
                                           BoardObservance& observance) {
  observance = BoardObservance{};
  std::optional<std::vector<std::string_view>> words = Words(text);
  if (!words) return std::string("a quote is not closed");
  if (words->size() < 2 || !IsFileCode((*words)[1])) {
    return std::string(
        "observe needs a code of 1 to 8 letters and digits, then its rule");
  }
  // Refused on every system, so that the file means the same on Windows.
  if (std::optional<std::string> device = DeviceNamed((*words)[1])) {
    return "code \"" + std::string((*words)[1]) +
           "\" names the Windows device " + *device + ", not a screen file";
  }
  observance.code = std::string((*words)[1]);
  observance.text = std::string(text);
  std::size_t at = 2;
  if (auto problem = ReadRule(*words, at, observance.rule)) return problem;
  return ReadOptions(*words, at, observance);
}

std::string CentredCountdownName(std::string_view name) {
  std::size_t left = (kMaxNameLength - name.size()) / 2;
  std::string centred(left, ' ');
  centred.append(name);
  centred.append(kMaxNameLength - centred.size(), ' ');
  return centred;
}

}  // namespace feastel
