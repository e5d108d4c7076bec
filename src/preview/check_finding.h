// One thing `feastel-preview --check` found about a board, where it is, how
// much it matters, and the exit status a list of them adds up to.
#ifndef FEASTEL_PREVIEW_CHECK_FINDING_H_
#define FEASTEL_PREVIEW_CHECK_FINDING_H_

#include <string>
#include <string_view>
#include <vector>

namespace feastel {

// kError: the nightly run would stop with an operator message.
// kWarning: the run would finish, but not as the operator meant.
// kNote: worth knowing, nothing wrong.
enum class Severity { kNote, kWarning, kError };

struct CheckFinding {
  std::string file;  // "FEASTEL.CFG", or the file the finding is about
  int line = 0;      // line of `file`, 0 for the file as a whole
  Severity severity = Severity::kWarning;
  std::string text;
  bool operator==(const CheckFinding&) const = default;
};

// "FEASTEL.CFG:7: warning: TEXT", or "FILE: error: TEXT" without a line.
std::string FindingLine(const CheckFinding& finding);

// "no problems found", or counts such as "1 error, 2 warnings, 1 note".
std::string FindingSummary(const std::vector<CheckFinding>& findings);

// 1 with any error, else 2 with any warning, else 0.
int CheckExitStatus(const std::vector<CheckFinding>& findings);

// A text from a configuration file in double quotes, its code page 437
// bytes shown as their glyphs so that blanks and odd characters show.
std::string Quoted(std::string_view config_text);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CHECK_FINDING_H_
