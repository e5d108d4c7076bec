// The exit statuses of both programs, feastel and feastel-preview, so that
// a scheduler reads them alike: 0 done, 1 nothing new for callers (stopped
// by the trap, or no bulletin could be written), 2 written with problems.
#ifndef FEASTEL_OUTPUT_EXIT_STATUS_H_
#define FEASTEL_OUTPUT_EXIT_STATUS_H_

#include <cstddef>
#include <string>
#include <vector>

namespace feastel {

inline constexpr int kExitDone = 0;
inline constexpr int kExitTrapped = 1;   // also: finished, nothing written
inline constexpr int kExitProblems = 2;  // finished, with problems listed

// 0 when the problems are none, else 2.
inline int ExitStatusFor(const std::vector<std::string>& problems) {
  return problems.empty() ? kExitDone : kExitProblems;
}

// A nightly run's status: 0 when the day's bulletins left no problem line;
// 2 when they did and at least one bulletin was put in place; 1 when they
// did and none was, so that callers still see yesterday's bulletins.
inline int RunExitStatus(const std::vector<std::string>& problems,
                         std::size_t bulletins_written) {
  if (problems.empty()) return kExitDone;
  return bulletins_written > 0 ? kExitProblems : kExitTrapped;
}

// The status once standard output is known to have failed: a run that was
// otherwise done ends with 2, since the operator never saw how it went.
inline int ExitStatusAfterLostOutput(int status) {
  return status == kExitDone ? kExitProblems : status;
}

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_EXIT_STATUS_H_
