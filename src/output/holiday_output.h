// A holiday: each bulletin is the operator's screen for the day's code and
// the trailer line, then the second code's screen and the trailer again.
#ifndef FEASTEL_OUTPUT_HOLIDAY_OUTPUT_H_
#define FEASTEL_OUTPUT_HOLIDAY_OUTPUT_H_

#include <string>
#include <vector>

#include "board/config.h"
#include "calendar/day_outcome.h"
#include "platform/platform.h"

namespace feastel {

// Shows the holiday status lines, writes the trailer file at `trailer_path`,
// joins every bulletin and removes the trailer file again. Returns the
// problems met that did not stop the run (a missing screen, a bulletin that
// could not be written), one operator line each. Throws RunFailure when the
// trailer file cannot be made; then no bulletin has been touched.
std::vector<std::string> WriteHolidayBulletins(Platform& platform,
                                               const Config& config,
                                               const HolidayToday& holiday,
                                               const std::string& trailer_path);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_HOLIDAY_OUTPUT_H_
