// The whole run, from the cleared console to "Done!" or the error trap's
// message, returning the exit status.
#ifndef FEASTEL_RUN_RUN_SEQUENCE_H_
#define FEASTEL_RUN_RUN_SEQUENCE_H_

#include <cstddef>
#include <optional>
#include <string>

#include "calendar/day_outcome.h"
#include "output/exit_status.h"
#include "platform/platform.h"

namespace feastel {

// What a run came to, for a summary line in a log.
struct RunReport {
  std::optional<LocalDate> date;      // once the date was read
  std::optional<DayOutcome> outcome;  // once the day was decided
  int trap_code = 0;                  // the FailureCode, if the trap ended it
  std::string trap_detail;            // and the failure's own text
  std::size_t problems = 0;           // problem lines under "Done!"
};

// 0 after "Done!", 2 after "Done!" with problems listed, 1 after the trap
// or after "Done!" with problems when no bulletin could be put in place.
// Fills `report` when one is given.
int RunSequence(Platform& platform, RunReport* report = nullptr);

}  // namespace feastel

#endif  // FEASTEL_RUN_RUN_SEQUENCE_H_
