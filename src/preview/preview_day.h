// Writes one day's bulletins into a directory of the operator's choosing,
// with the same writers as a real run, without touching the board.
#ifndef FEASTEL_PREVIEW_PREVIEW_DAY_H_
#define FEASTEL_PREVIEW_PREVIEW_DAY_H_

#include <string>
#include <vector>

#include "board/config.h"
#include "calendar/day_outcome.h"
#include "platform/files.h"

namespace feastel {

// Writes the bulletins of `outcome`, as configured in `board`
// (read in `board_dir`, against which a relative ScreenDir is taken), into
// `outdir` through `files`: the directory is made if it is missing, the
// bulletins keep their configured file names, and the holiday trailer file
// is made and removed there too. Nothing outside `outdir` is written and the
// working directory is not changed. Returns the problems a real run would
// list under "Done!"; throws RunFailure as a real run would trap.
std::vector<std::string> WritePreview(Files& files, const Config& board,
                                      const std::string& board_dir,
                                      const DayOutcome& outcome,
                                      const std::string& outdir);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_PREVIEW_DAY_H_
