// The exit statuses of both programs, feastel and feastel-preview, so that
// a scheduler reads them alike: 0 done, 1 stopped by the trap, 2 problems.
#ifndef FEASTEL_OUTPUT_EXIT_STATUS_H_
#define FEASTEL_OUTPUT_EXIT_STATUS_H_

#include <string>
#include <vector>

namespace feastel {

inline constexpr int kExitDone = 0;
inline constexpr int kExitTrapped = 1;
inline constexpr int kExitProblems = 2;  // finished, with problems listed

// 0 when the day's bulletins left no problem line, else 2.
inline int ExitStatusFor(const std::vector<std::string>& problems) {
  return problems.empty() ? kExitDone : kExitProblems;
}

// The status once standard output is known to have failed: a run that was
// otherwise done ends with 2, since the operator never saw how it went.
inline int ExitStatusAfterLostOutput(int status) {
  return status == kExitDone ? kExitProblems : status;
}

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_EXIT_STATUS_H_
