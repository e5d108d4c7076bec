// Words for the summary line. The outcome is told as the preview tells it,
// so that a log line and a preview line of the same day read alike.
#include "run/run_summary.h"

#include "calendar/iso_date.h"
#include "calendar/outcome_line.h"
#include "platform/failure.h"

namespace feastel {
namespace {

std::string Ending(const RunReport& report) {
  if (report.trap_code != 0) {
    std::string ending = "stopped, error " + std::to_string(report.trap_code);
    // The two messages that show no file line say here what was found.
    if ((report.trap_code == kFileNotFound ||
         report.trap_code == kReadPastEnd) &&
        !report.trap_detail.empty()) {
      ending += " (" + report.trap_detail + ")";
    }
    return ending;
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
    line += report.outcome ? OutcomeLine(*report.date, *report.outcome)
                           : FormatIsoDate(*report.date);
  }
  line += "; " + Ending(report) + "; bulletins written: ";
  if (written.empty()) line += "none";
  for (std::size_t i = 0; i < written.size(); ++i) {
    line += (i > 0 ? ", " : "") + written[i];
  }
  return line;
}

}  // namespace feastel
