// Writes one day's bulletins into a directory of the operator's choosing,
// with the same writers as a real run, without touching the board.
#ifndef FEASTEL_PREVIEW_PREVIEW_DAY_H_
#define FEASTEL_PREVIEW_PREVIEW_DAY_H_

#include <string>
#include <vector>

#include "calendar/day_outcome.h"
#include "output/day_bulletins.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "board/config.h"
#include "board/layout_pick.h"

namespace feastel {

// Writes the bulletins of `outcome` for `date`, as configured in `board`
// (read in the current directory), into `outdir`: the directory is made if
// it is missing, the bulletins keep their configured file names, and the
// run works inside `outdir`, so that the holiday trailer file lands there
// too. Nothing outside `outdir` is written. Returns the problems a real run
// would list under "Done!"; throws RunFailure as a real run would trap.
std::vector<std::string> WritePreview(const Config& board,
                                      const DayOutcome& outcome,
                                      const LocalDate& date,
                                      const std::string& outdir,
                                      const BulletinSteps& steps = {});

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_PREVIEW_DAY_H_
