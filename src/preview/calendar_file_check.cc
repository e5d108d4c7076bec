// FEASTEL.CAL as the check sees it: the reader's own verdict, placed on
// the line it names.
#include "preview/calendar_file_check.h"

namespace feastel {

std::vector<CheckFinding> CheckCalendarFile(const LoadedCalendar& calendar) {
  if (!calendar.problem) return {};
  return {
      {"FEASTEL.CAL", calendar.problem->line, Severity::kWarning,
       calendar.problem->what +
           "; the run leaves FEASTEL.CAL out and uses the rows it computes"}};
}

}  // namespace feastel
