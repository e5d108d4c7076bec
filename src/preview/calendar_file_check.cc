// FEASTEL.CAL as the check sees it: the reader's own verdict, placed on
// the line it names.
#include "preview/calendar_file_check.h"

#include "platform/cp437.h"

namespace feastel {

std::vector<CheckFinding> CheckCalendarFile(const LoadedCalendar& calendar) {
  if (!calendar.problem) return {};
  return {
      {"FEASTEL.CAL", calendar.problem->line, Severity::kWarning,
       // The file's bytes as glyphs, like every text of the board shown.
       Cp437ToUtf8(calendar.problem->what) +
           "; the run leaves FEASTEL.CAL out and uses the rows it computes"}};
}

}  // namespace feastel
