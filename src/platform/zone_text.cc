// A small cursor reads the POSIX rule (IEEE Std 1003.1, the TZ variable);
// the zone tables are read line by line, as the tz database documents them
// in zone1970.tab's own header.
#include "platform/zone_text.h"

#include <cstdlib>
#include <string>

namespace feastel {
namespace {

// Recognises three kinds of zone text without a time-zone database. RuleCursor walks a POSIX TZ
// rule left to right, each method consuming a prefix or returning false, and IsZoneRuleText chains
// its steps and demands that nothing be left over. LatitudeInZoneTable scans a tab-separated table
// line by line and converts the matching row's latitude through Degrees. IsPlainZoneName allows
// only a fixed ASCII set in each slash-separated part, and the character tests here ignore the
// locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A failed step may leave the text half consumed; every caller abandons the whole rule at the
// first false, so that leftover state is never read again.
class RuleCursor {
 public:
  explicit RuleCursor(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  bool Eat(char c) {
    if (rest_.empty() || rest_.front() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // "EST", or "<+0530>" for names with digits and signs.
  bool Name() {
    std::size_t n = 0;
    if (Eat('<')) {
      while (n < rest_.size() && (IsLetter(rest_[n]) || IsDigit(rest_[n]) ||
                                  rest_[n] == '+' || rest_[n] == '-')) {
        ++n;
      }
      // At least three characters inside the brackets and a closing '>': "<+0530>" counts five and
      // removes six, the '>' included.
      if (n < 3 || n >= rest_.size() || rest_[n] != '>') return false;
      rest_.remove_prefix(n + 1);
      return true;
    }
    while (n < rest_.size() && IsLetter(rest_[n])) ++n;
    rest_.remove_prefix(n);
    return n >= 3;
  }

  bool Number(int max_digits) {
    int n = 0;
    while (!rest_.empty() && IsDigit(rest_.front())) {
      rest_.remove_prefix(1);
      // Only the digit count is checked, not the value: with max_digits 2, "30" passes and "300"
      // fails on its third digit.
      if (++n > max_digits) return false;
    }
    return n > 0;
  }

  // [+-]hh[:mm[:ss]]; hours up to three digits for the change times.
  bool Offset() {
    if (!Eat('+')) Eat('-');
    if (!Number(3)) return false;
    for (int part = 0; part < 2 && Eat(':'); ++part) {
      if (!Number(2)) return false;
    }
    return true;
  }

  bool StartsOffset() const {
    return !rest_.empty() && (IsDigit(rest_.front()) || rest_.front() == '+' ||
                              rest_.front() == '-');
  }

  // Jn, n or Mm.w.d, then optionally /time.
  bool ChangeDate() {
    if (Eat('M')) {
      if (!Number(2) || !Eat('.') || !Number(1) || !Eat('.') || !Number(1)) {
        return false;
      }
    } else {
      Eat('J');
      if (!Number(3)) return false;
    }
    // Without a '/' the date is complete; after one, the time takes a full Offset, so a signed
    // "/-2" is accepted.
    return !Eat('/') || Offset();
  }

 private:
  std::string_view rest_;
};

// Degrees from "+DDMM", "-DDMMSS" (latitude) at the start of `text`.
std::optional<double> Degrees(std::string_view text,
                              std::size_t degree_digits) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  std::size_t digits = 1;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  std::size_t count = digits - 1;
  // For a latitude (two degree digits) that means 4 digits for DDMM or 6 for DDMMSS; any other
  // count gives nothing.
  if (count != degree_digits + 2 && count != degree_digits + 4) {
    return std::nullopt;
  }
  auto part = [&](std::size_t from, std::size_t length) {
    return std::atoi(std::string(text.substr(from, length)).c_str());
  };
  // "-3352" gives 33 + 52/60 = 33.8667, negated below; "+404251" adds 51/3600 for 40.7142.
  double value = part(1, degree_digits) + part(1 + degree_digits, 2) / 60.0;
  if (count == degree_digits + 4) value += part(3 + degree_digits, 2) / 3600.0;
  return text[0] == '-' ? -value : value;
}

}  // namespace

bool IsZoneRuleText(std::string_view text) {
  RuleCursor cursor(text);
  if (!cursor.Name() || !cursor.Offset()) return false;
  if (cursor.AtEnd()) return true;
  if (!cursor.Name()) return false;
  // The daylight offset is optional, as in "EST5EDT"; StartsOffset only peeks, so nothing is
  // consumed when the offset is absent.
  if (cursor.StartsOffset() && !cursor.Offset()) return false;
  if (cursor.AtEnd()) return true;
  // Both change dates are required: "EST5EDT,M3.2.0" fails at the second ','.
  return cursor.Eat(',') && cursor.ChangeDate() && cursor.Eat(',') &&
         cursor.ChangeDate() && cursor.AtEnd();
}

std::optional<double> LatitudeInZoneTable(std::string_view table,
                                          std::string_view name) {
  while (!table.empty()) {
    std::size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t first_tab = line.find('\t');
    if (first_tab == std::string_view::npos) continue;
    std::string_view rest = line.substr(first_tab + 1);
    std::size_t second_tab = rest.find('\t');
    if (second_tab == std::string_view::npos) continue;
    std::string_view coordinates = rest.substr(0, second_tab);
    std::string_view zone = rest.substr(second_tab + 1);
    // The name must equal the whole field, so "America/New" misses "America/New_York"; a carriage
    // return is dropped only when the zone ends the line.
    zone = zone.substr(0, zone.find('\t'));
    if (!zone.empty() && zone.back() == '\r') zone.remove_suffix(1);
    if (zone != name) continue;
    // The latitude has two degree digits, the longitude three.
    std::size_t longitude = coordinates.find_first_of("+-", 1);
    if (longitude == std::string_view::npos) return std::nullopt;
    // The first row naming the zone decides; a malformed coordinate there gives nothing, without
    // looking further.
    return Degrees(coordinates.substr(0, longitude), 2);
  }
  return std::nullopt;
}

bool IsPlainZoneName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') {
    return false;
  }
  std::size_t start = 0;
  // Looping while start <= size makes a trailing '/' produce a final empty part, which is refused;
  // after the last part start passes the size and the loop stops.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      // Dots are outside this set, so any part holding one is refused, as are blanks, backslashes
      // and control bytes.
      if (!(IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || c == '+')) {
        return false;
      }
    }
    start = end + 1;
  }
  return true;
}

}  // namespace feastel
