// A holiday's bulletins, joined by the program itself: no command text is
// built and no process is started, so no name in FEASTEL.CFG can run a command.
#include "output/holiday_output.h"

#include "output/bulletin_join.h"
#include "output/holiday_status.h"
#include "output/join_plan.h"
#include "output/problem_line.h"
#include "output/trailer_file.h"
#include "platform/failure.h"

namespace feastel {
namespace {

void RemoveTrailerFile(Files& files, const std::string& path,
                       std::vector<std::string>& problems) {
  try {
    files.Remove(path);
  } catch (const RunFailure& failure) {
    problems.push_back(FailureLine("delete", path, failure));
  }
}

}  // namespace

std::vector<std::string> WriteHolidayBulletins(
    Platform& platform, const Config& config, const HolidayToday& holiday,
    const std::string& trailer_path) {
  ShowHolidayStatus(platform.console);
  WriteTrailerFile(platform.files, trailer_path, config.trailer_line);
  std::vector<std::string> problems;
  for (const BulletinJoin& join : HolidayJoins(config, holiday, trailer_path)) {
    std::vector<std::string> met = JoinBulletin(platform.files, join);
    problems.insert(problems.end(), met.begin(), met.end());
  }
  RemoveTrailerFile(platform.files, trailer_path, problems);
  return problems;
}

}  // namespace feastel
