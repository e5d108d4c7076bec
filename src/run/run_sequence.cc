// The run in its fixed order: clear, trap, layout, configuration, calendar
// file, date, decision, bulletins, finish. Any failure goes to the trap.
#include "run/run_sequence.h"

#include <exception>

#include "board/layout_pick.h"
#include "calendar/decide_day.h"
#include "output/common_finish.h"
#include "output/day_bulletins.h"
#include "output/exit_status.h"
#include "output/problem_line.h"
#include "platform/failure.h"
#include "run/error_trap.h"

namespace feastel {
namespace {

int Run(Platform& platform) {
  LayoutPick layout = PickLayout(platform.clock, platform.random);
  Config config = ReadConfig(platform.files);
  LoadedCalendar calendar = LoadBoardCalendar(platform.files);
  DateParts date = ReadDateParts(platform.clock);
  DayOutcome outcome = DecideDay(config, calendar.file, date);
  std::vector<std::string> problems = WithCalendarProblem(
      calendar.problem, WriteDayBulletins(platform, config, layout, outcome));
  CommonFinish(platform.console, problems);
  return ExitStatusFor(problems);
}

}  // namespace

int RunSequence(Platform& platform) {
  platform.console.Clear();
  try {
    return Run(platform);
  } catch (const RunFailure& failure) {
    ErrorTrap(platform.console, failure.code());
  } catch (const std::exception&) {
    ErrorTrap(platform.console, kInternalError);
  }
  return kExitTrapped;
}

}  // namespace feastel
