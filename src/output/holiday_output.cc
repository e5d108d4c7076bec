// A holiday's bulletins, joined by the program itself: no command text is
// built and no process is started, so no name in FEASTEL.CFG can run a command.
#include "output/holiday_output.h"

#include "output/bulletin_join.h"
#include "output/holiday_status.h"
#include "output/join_plan.h"
#include "output/problem_line.h"
#include "output/trailer_file.h"
#include "platform/failure.h"
#include "platform/stop_signals.h"

namespace feastel {
namespace {

// Removes KESTROM.DAT when the joins end, whichever way they end: a
// failure on its way to the error trap leaves no trailer file behind.
class TrailerFileRemoval {
 public:
  explicit TrailerFileRemoval(Files& files) : files_(files) {}
  ~TrailerFileRemoval() {
    if (!removed_) Remove(nullptr);
  }
  TrailerFileRemoval(const TrailerFileRemoval&) = delete;
  TrailerFileRemoval& operator=(const TrailerFileRemoval&) = delete;

  void Remove(std::vector<std::string>* problems) {
    removed_ = true;
    try {
      files_.Remove(kTrailerFileName);
    } catch (const RunFailure& failure) {
      if (problems != nullptr) {
        problems->push_back(FailureLine("delete", kTrailerFileName, failure));
      }
    }
  }

 private:
  Files& files_;
  bool removed_ = false;
};

}  // namespace

std::vector<std::string> HolidayOutput(Platform& platform, const Config& config,
                                       const HolidayToday& holiday) {
  ShowHolidayStatus(platform.console);
  // Held from before it exists, so that a stop signal never leaves it.
  RemoveOnStop trailer_on_stop(kTrailerFileName);
  WriteTrailerFile(platform.files, config.trailer_line);
  TrailerFileRemoval removal(platform.files);
  std::vector<std::string> problems;
  for (const BulletinJoin& join : HolidayJoins(config, holiday)) {
    std::vector<std::string> met = JoinBulletin(platform.files, join);
    problems.insert(problems.end(), met.begin(), met.end());
  }
  removal.Remove(&problems);
  return problems;
}

}  // namespace feastel
