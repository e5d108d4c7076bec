// The check of the board's calendar file FEASTEL.CAL, beside FEASTEL.CFG:
// the one place where `feastel-preview --check` judges it.
#ifndef FEASTEL_PREVIEW_CALENDAR_FILE_CHECK_H_
#define FEASTEL_PREVIEW_CALENDAR_FILE_CHECK_H_

#include <vector>

#include "calendar/calendar_file.h"
#include "preview/check_finding.h"

namespace feastel {

// Findings about FEASTEL.CAL as LoadBoardCalendar read it, with its own line
// numbers: a faulty file is a warning, since the run then leaves it out,
// decides by the built-in rows and lists the fault under "Done!". No
// findings for a good file or for a board without one.
std::vector<CheckFinding> CheckCalendarFile(const LoadedCalendar& calendar);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CALENDAR_FILE_CHECK_H_
