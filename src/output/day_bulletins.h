// The output stage of a run: the day's outcome decides whether the
// operator's screens are joined or the countdown box is drawn and written.
#ifndef FEASTEL_OUTPUT_DAY_BULLETINS_H_
#define FEASTEL_OUTPUT_DAY_BULLETINS_H_

#include <string>
#include <vector>

#include "board/config.h"
#include "board/layout_pick.h"
#include "calendar/day_outcome.h"
#include "platform/platform.h"

namespace feastel {

// Writes the day's bulletins for `outcome`, after refusing output paths that
// name the program's own files; a holiday's trailer file is made at
// `trailer_path` and removed again. Returns the problems to list under
// "Done!" (those of the holiday joins and those the files met); throws
// RunFailure to the trap.
std::vector<std::string> WriteDayBulletins(Platform& platform,
                                           const Config& config,
                                           const LayoutPick& layout,
                                           const DayOutcome& outcome,
                                           const std::string& trailer_path);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_DAY_BULLETINS_H_
