// Hands the day's outcome to its output stage: a holiday to the screen
// joins, a countdown to the countdown writer.
#include "output/day_bulletins.h"

namespace feastel {

std::vector<std::string> WriteDayBulletins(Platform& platform,
                                           const Config& config,
                                           const LayoutPick& layout,
                                           const DayOutcome& outcome,
                                           const BulletinSteps& steps) {
  if (const auto* holiday = std::get_if<HolidayToday>(&outcome)) {
    return steps.holiday(platform, config, *holiday);
  }
  steps.countdown(platform, config, layout, std::get<Countdown>(outcome));
  return {};
}

}  // namespace feastel
