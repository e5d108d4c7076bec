// Hands the day's outcome to its output stage: a holiday to the screen
// joins, a countdown to the countdown writer.
#include "output/day_bulletins.h"

#include "output/countdown_writer.h"
#include "output/holiday_output.h"

namespace feastel {

std::vector<std::string> WriteDayBulletins(Platform& platform,
                                           const Config& config,
                                           const LayoutPick& layout,
                                           const DayOutcome& outcome,
                                           const std::string& trailer_path) {
  if (const auto* holiday = std::get_if<HolidayToday>(&outcome)) {
    return WriteHolidayBulletins(platform, config, *holiday, trailer_path);
  }
  CountdownWriter(platform, config, layout, std::get<Countdown>(outcome));
  return {};
}

}  // namespace feastel
