// Words for a DayOutcome. Codes are shown as written in FEASTEL.CFG, quoted
// when blanks at their ends would otherwise be invisible.
#include "calendar/outcome_line.h"

#include "calendar/countdown_name.h"
#include "calendar/iso_date.h"
#include "platform/ascii_text.h"

namespace feastel {
namespace {

// A code longer than any screen name could use is cut short after 40
// bytes, so that the outcome stays one readable line.
std::string ShownCode(const std::string& code) {
  constexpr std::size_t kLongest = 40;
  std::string shown = code.size() > kLongest
                          ? code.substr(0, kLongest) + "... (" +
                                std::to_string(code.size()) + " bytes)"
                          : code;
  if (code.empty() || IsBlank(code.front()) || IsBlank(code.back())) {
    return "\"" + shown + "\"";
  }
  return shown;
}

std::string Describe(const HolidayToday& holiday) {
  std::string text = "holiday " + ShownCode(holiday.code);
  if (!holiday.second_code.empty()) {
    text += " + " + ShownCode(holiday.second_code);
  }
  return text;
}

std::string Describe(const Countdown& countdown) {
  std::string name = PlainCountdownName(CountdownText(countdown));
  if (countdown.days == 1) return "countdown Tomorrow is " + name;
  return "countdown " + std::to_string(countdown.days) + " days to " + name;
}

}  // namespace

std::string PlainCountdownName(CountdownLabel label) {
  return PlainCountdownName(CountdownName(label));
}

std::string PlainCountdownName(std::string_view name) {
  std::string plain;
  for (char c : name) {
    if (c == ' ' && (plain.empty() || plain.back() == ' ')) continue;
    plain += c;
  }
  if (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}

std::string OutcomeLine(const LocalDate& date, const DayOutcome& outcome) {
  return FormatIsoDate(date) + "  " +
         std::visit([](const auto& kind) { return Describe(kind); }, outcome);
}

}  // namespace feastel
