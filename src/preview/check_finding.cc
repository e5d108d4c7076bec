// Prints the check's findings one per line, as compilers do, so that
// editors and logs can point at the configuration line.
#include "preview/check_finding.h"

#include <algorithm>

#include "output/exit_status.h"
#include "platform/cp437.h"

namespace feastel {
namespace {

const char* SeverityWord(Severity severity) {
  switch (severity) {
    case Severity::kNote:
      return "note";
    case Severity::kWarning:
      return "warning";
    case Severity::kError:
      return "error";
  }
  return "error";
}

std::string Count(std::size_t count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

std::size_t CountOf(const std::vector<CheckFinding>& findings,
                    Severity severity) {
  return static_cast<std::size_t>(std::count_if(
      findings.begin(), findings.end(),
      [&](const CheckFinding& f) { return f.severity == severity; }));
}

}  // namespace

std::string FindingLine(const CheckFinding& finding) {
  std::string line = finding.file;
  if (finding.line > 0) line.append(":").append(std::to_string(finding.line));
  line.append(": ").append(SeverityWord(finding.severity)).append(": ");
  return line.append(finding.text);
}

std::string FindingSummary(const std::vector<CheckFinding>& findings) {
  if (findings.empty()) return "no problems found";
  std::vector<std::string> parts;
  for (Severity severity :
       {Severity::kError, Severity::kWarning, Severity::kNote}) {
    std::size_t count = CountOf(findings, severity);
    if (count > 0) parts.push_back(Count(count, SeverityWord(severity)));
  }
  std::string summary;
  for (const std::string& part : parts) {
    summary += (summary.empty() ? "" : ", ") + part;
  }
  return summary;
}

int CheckExitStatus(const std::vector<CheckFinding>& findings) {
  if (CountOf(findings, Severity::kError) > 0) return kExitTrapped;
  if (CountOf(findings, Severity::kWarning) > 0) return kExitProblems;
  return kExitDone;
}

std::string Quoted(std::string_view config_text) {
  std::string quoted = "\"";
  return quoted.append(Cp437ToUtf8(config_text)).append("\"");
}

}  // namespace feastel
