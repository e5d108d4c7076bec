// The whole run, from the cleared console to "Done!" or the error trap's
// message, returning the exit status.
#ifndef FEASTEL_RUN_RUN_SEQUENCE_H_
#define FEASTEL_RUN_RUN_SEQUENCE_H_

#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"
#include "platform/platform.h"
#include "run/config.h"

namespace feastel {

inline constexpr int kExitDone = 0;
inline constexpr int kExitTrapped = 1;
inline constexpr int kExitProblems = 2;  // finished, but something was missing

// The operator's holidays first, then the built-in calendar.
DayOutcome DecideDay(const Config& config, const DateParts& date);

// 0 after "Done!", 2 after "Done!" with problems listed, 1 after the trap.
int RunSequence(Platform& platform);

}  // namespace feastel

#endif  // FEASTEL_RUN_RUN_SEQUENCE_H_
