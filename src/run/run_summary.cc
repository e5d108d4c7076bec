// Words for the summary line. The outcome is told as the preview tells it,
// so that a log line and a preview line of the same day read alike.
#include "run/run_summary.h"

#include <cstdio>

#include "calendar/countdown_name.h"

namespace feastel {
namespace {

std::string IsoDate(const LocalDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000,
                date.month % 100, date.day % 100);
  return text;
}

std::string ShownCode(const std::string& code) {
  bool blank_end = code.empty() || code.front() == ' ' || code.back() == ' ';
  return blank_end ? "\"" + code + "\"" : code;
}

// The countdown name without the blanks that centre it in the box.
std::string PlainName(CountdownLabel label) {
  std::string plain;
  for (char c : CountdownName(label)) {
    if (c == ' ' && (plain.empty() || plain.back() == ' ')) continue;
    plain += c;
  }
  if (!plain.empty() && plain.back() == ' ') plain.pop_back();
  return plain;
}

std::string Describe(const HolidayToday& holiday) {
  std::string text = "holiday " + ShownCode(holiday.code);
  if (!holiday.second_code.empty()) {
    text += " + " + ShownCode(holiday.second_code);
  }
  return text;
}

std::string Describe(const Countdown& countdown) {
  std::string name = PlainName(countdown.name);
  if (countdown.days == 1) return "countdown Tomorrow is " + name;
  return "countdown " + std::to_string(countdown.days) + " days to " + name;
}

std::string Ending(const RunReport& report) {
  if (report.trap_code != 0) {
    return "stopped, error " + std::to_string(report.trap_code);
  }
  if (report.problems == 0) return "done";
  return "done with " + std::to_string(report.problems) +
         (report.problems == 1 ? " problem" : " problems");
}

}  // namespace

std::string RunSummary(const RunReport& report,
                       const std::vector<std::string>& written) {
  std::string line = "feastel: ";
  if (!report.date) {
    line += "no date read";
  } else {
    line += IsoDate(*report.date);
    if (report.outcome) {
      line += "  " + std::visit([](const auto& kind) { return Describe(kind); },
                                *report.outcome);
    }
  }
  line += "; " + Ending(report) + "; bulletins written: ";
  if (written.empty()) line += "none";
  for (std::size_t i = 0; i < written.size(); ++i) {
    line += (i > 0 ? ", " : "") + written[i];
  }
  return line;
}

}  // namespace feastel
