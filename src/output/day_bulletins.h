// The output stage of a run: the day's outcome decides whether the
// operator's screens are joined or the countdown box is drawn and written.
#ifndef FEASTEL_OUTPUT_DAY_BULLETINS_H_
#define FEASTEL_OUTPUT_DAY_BULLETINS_H_

#include <functional>
#include <string>
#include <vector>

#include "board/config.h"
#include "board/layout_pick.h"
#include "calendar/day_outcome.h"
#include "output/countdown_writer.h"
#include "output/holiday_output.h"
#include "platform/platform.h"

namespace feastel {

// The two output stages; tests may stand in for them.
struct BulletinSteps {
  std::function<void(Platform&, const Config&, const LayoutPick&,
                     const Countdown&)>
      countdown = CountdownWriter;
  std::function<std::vector<std::string>(Platform&, const Config&,
                                         const HolidayToday&)>
      holiday = HolidayOutput;
};

// Writes the day's bulletins for `outcome`, after refusing output paths that
// name the program's own files. Returns the problems to list under "Done!"
// (those of the holiday joins and those the files met); throws RunFailure
// to the trap.
std::vector<std::string> WriteDayBulletins(Platform& platform,
                                           const Config& config,
                                           const LayoutPick& layout,
                                           const DayOutcome& outcome,
                                           const BulletinSteps& steps = {});

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_DAY_BULLETINS_H_
