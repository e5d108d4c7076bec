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

// Removes the trailer file when the joins end, whichever way they end: a
// failure on its way to the error trap leaves no trailer file behind.
class TrailerFileRemoval {
 public:
  TrailerFileRemoval(Files& files, const std::string& path)
      : files_(files), path_(path) {}
  ~TrailerFileRemoval() {
    if (!removed_) Remove(nullptr);
  }
  TrailerFileRemoval(const TrailerFileRemoval&) = delete;
  TrailerFileRemoval& operator=(const TrailerFileRemoval&) = delete;

  void Remove(std::vector<std::string>* problems) {
    removed_ = true;
    try {
      files_.Remove(path_);
    } catch (const RunFailure& failure) {
      if (problems != nullptr) {
        problems->push_back(FailureLine("delete", path_, failure));
      }
    }
  }

 private:
  Files& files_;
  std::string path_;
  bool removed_ = false;
};

}  // namespace

std::vector<std::string> WriteHolidayBulletins(
    Platform& platform, const Config& config, const HolidayToday& holiday,
    const std::string& trailer_path) {
  ShowHolidayStatus(platform.console, holiday);
  // Held from before it exists, so that a stop signal never leaves it.
  RemoveOnStop trailer_on_stop(trailer_path);
  WriteTrailerFile(platform.files, trailer_path, config.trailer_line);
  TrailerFileRemoval removal(platform.files, trailer_path);
  std::vector<std::string> problems;
  for (const BulletinJoin& join : HolidayJoins(config, holiday, trailer_path)) {
    std::vector<std::string> met = JoinBulletin(platform.files, join);
    problems.insert(problems.end(), met.begin(), met.end());
  }
  removal.Remove(&problems);
  return problems;
}

}  // namespace feastel
