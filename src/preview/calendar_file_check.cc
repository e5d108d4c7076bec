// FEASTEL.CAL as the check sees it. The calendar file reader belongs to the
// calendar layer; until the check is wired to it, it finds nothing here.
#include "preview/calendar_file_check.h"

namespace feastel {

std::vector<CheckFinding> CheckCalendarFile(Files& /*files*/,
                                            const Config& /*config*/,
                                            const LocalDate& /*today*/) {
  return {};
}

}  // namespace feastel
