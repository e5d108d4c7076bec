// The check of the board's calendar file FEASTEL.CAL, beside FEASTEL.CFG:
// the one place where `feastel-preview --check` asks about it.
#ifndef FEASTEL_PREVIEW_CALENDAR_FILE_CHECK_H_
#define FEASTEL_PREVIEW_CALENDAR_FILE_CHECK_H_

#include <vector>

#include "board/config.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "preview/check_finding.h"

namespace feastel {

// Findings about FEASTEL.CAL in the current directory of `files`, with
// `file` "FEASTEL.CAL" and the calendar file's own line numbers, for the
// days from `today` to a year later. No findings when the board has no
// calendar file. The calendar file's reader is what this must call, so that
// the check reads the file exactly as the run does.
std::vector<CheckFinding> CheckCalendarFile(Files& files, const Config& config,
                                            const LocalDate& today);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CALENDAR_FILE_CHECK_H_
