// Hands the day's outcome to its output stage: a holiday to the screen
// joins, a countdown to the countdown writer.
#include "output/day_bulletins.h"

#include "output/countdown_writer.h"
#include "output/holiday_output.h"
#include "output/own_files.h"

namespace feastel {

std::vector<std::string> WriteDayBulletins(Platform& platform,
                                           const Config& config,
                                           const LayoutPick& layout,
                                           const DayOutcome& outcome,
                                           const std::string& trailer_path) {
  RefuseOwnFiles(platform.files, config, trailer_path);
  std::vector<std::string> problems;
  if (const auto* holiday = std::get_if<HolidayToday>(&outcome)) {
    problems = WriteHolidayBulletins(platform, config, *holiday, trailer_path);
  } else {
    CountdownWriter(platform, config, layout, std::get<Countdown>(outcome));
  }
  for (std::string& problem : platform.files.TakeProblems()) {
    problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace feastel
