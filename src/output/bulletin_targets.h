// Nothing but bulletins is written: a bulletin path that names one of the
// board's screens, or the file of another bulletin, is refused.
#ifndef FEASTEL_OUTPUT_BULLETIN_TARGETS_H_
#define FEASTEL_OUTPUT_BULLETIN_TARGETS_H_

#include <string>
#include <vector>

#include "board/config.h"
#include "platform/files.h"

namespace feastel {

// The codes whose screens a run could read on some day: the operator's,
// the built-in calendar's and `calendar_codes` (those of FEASTEL.CAL).
std::vector<std::string> ReadableCodes(
    const Config& config, const std::vector<std::string>& calendar_codes);

// Throws RunFailure, before anything is written: kBadFileName when on
// Windows a bulletin path names a device or is drive-relative (see
// WindowsPathProblem); kOwnFile when two of the enabled bulletin paths name
// one file, or when one names (as the same file, or through a link)
// ScreenDir + CODE + ".ANS", ".ASC" or ".RIP" for any of `codes`, compared
// ignoring ASCII case as the screens are found.
void RefuseNonBulletins(Files& files, const Config& config,
                        const std::vector<std::string>& codes);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_BULLETIN_TARGETS_H_
