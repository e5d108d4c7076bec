// The run in its fixed order: clear, trap, layout, configuration, calendar
// file, zone, date, decision, bulletins, finish. Any failure goes to the trap.
#include "run/run_sequence.h"

#include <exception>
#include <new>

#include "almanac/board_calendar.h"
#include "board/layout_pick.h"
#include "calendar/calendar_codes.h"
#include "calendar/decide_day.h"
#include "output/bulletin_targets.h"
#include "output/common_finish.h"
#include "output/day_bulletins.h"
#include "output/exit_status.h"
#include "output/problem_line.h"
#include "output/trailer_file.h"
#include "platform/failure.h"
#include "platform/stop_signals.h"
#include "platform/written_files.h"
#include "run/error_trap.h"

namespace feastel {
namespace {

int Run(Platform& run_platform, RunReport& report) {
  // Held to the end of the run: a second run of the board waits for it.
  std::unique_ptr<BoardLock> lock =
      run_platform.files.LockBoard(kBoardLockWaitSeconds);
  // The bulletins put in place are counted, so that a day that replaced
  // none of them ends as a failure whatever path the day took.
  WrittenFiles files(run_platform.files);
  Platform platform{run_platform.console, run_platform.clock,
                    run_platform.random, files, run_platform.zone};
  LayoutPick layout = PickLayout(platform.clock, platform.random);
  Config config = ReadConfig(platform.files);
  // Before the date: the board's zone decides what today is.
  BoardCalendar calendar = ReadBoardCalendar(platform.files, platform.zone);
  LocalDate today = platform.clock.Today();
  report.date = today;
  DateParts date = MakeDateParts(today);
  // Before anything is written, whatever the day: no screen is a bulletin.
  RefuseNonBulletins(platform.files, config,
                     ReadableCodes(config, CalendarCodes(calendar.loaded)));
  DayOutcome outcome =
      DecideDay(config, calendar.loaded.file, calendar.rules, date);
  report.outcome = outcome;
  std::vector<std::string> problems = WithCalendarProblem(
      calendar.loaded.problem,
      WithZoneProblem(calendar, WriteDayBulletins(platform, config, layout,
                                                  outcome, kTrailerFileName)));
  ThrowIfStopped();
  CommonFinish(platform.console, problems);
  report.problems = problems.size();
  return RunExitStatus(problems, files.written().size());
}

// A stop signal's failure in place of `failure` when one has come: a file
// operation cut short by the stop (a temporary removed under it) is no
// fault of its own.
RunFailure StopOr(const RunFailure& failure) {
  try {
    ThrowIfStopped();
  } catch (const RunFailure& stop) {
    return stop;
  }
  return failure;
}

}  // namespace

int RunSequence(Platform& platform, RunReport* report) {
  RunReport unused;
  RunReport& kept = report != nullptr ? *report : unused;
  platform.console.Clear();
  try {
    return Run(platform, kept);
  } catch (const RunFailure& failure) {
    const RunFailure shown = StopOr(failure);
    kept.trap_code = shown.code();
    kept.trap_detail = shown.what();
    ErrorTrap(platform.console, shown.code(), shown.what());
  } catch (const std::bad_alloc&) {
    kept.trap_code = kInternalError;
    ErrorTrap(platform.console, kInternalError, "out of memory");
  } catch (const std::exception& failure) {
    kept.trap_code = kInternalError;
    ErrorTrap(platform.console, kInternalError, failure.what());
  }
  return kExitTrapped;
}

}  // namespace feastel
