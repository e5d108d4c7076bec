// The run in its fixed order: clear, trap armed, layout, configuration,
// date, decision, bulletins, finish. A failure anywhere goes to the trap.
#include "run/run_sequence.h"

#include <exception>
#include <new>

#include "board/layout_pick.h"
#include "calendar/decide_day.h"
#include "output/common_finish.h"
#include "output/day_bulletins.h"
#include "output/exit_status.h"
#include "platform/failure.h"
#include "platform/stop_signals.h"
#include "run/error_trap.h"

namespace feastel {
namespace {

int Run(Platform& platform) {
  LayoutPick layout = PickLayout(platform.clock, platform.random);
  Config config = ReadConfig(platform.files);
  DateParts date = ReadDateParts(platform.clock);
  DayOutcome outcome = DecideDay(config, date);
  std::vector<std::string> problems =
      WriteDayBulletins(platform, config, layout, outcome);
  ThrowIfStopped();
  CommonFinish(platform.console, problems);
  return ExitStatusFor(problems);
}

}  // namespace

int RunSequence(Platform& platform) {
  platform.console.Clear();
  try {
    return Run(platform);
  } catch (const RunFailure& failure) {
    ErrorTrap(platform.console, failure.code(), failure.what());
  } catch (const std::bad_alloc&) {
    ErrorTrap(platform.console, kInternalError, "out of memory");
  } catch (const std::exception& failure) {
    ErrorTrap(platform.console, kInternalError, failure.what());
  }
  return kExitTrapped;
}

}  // namespace feastel
