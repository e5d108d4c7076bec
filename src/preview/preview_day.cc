// The preview's run: the board's configuration redirected into the output
// directory, a console nobody sees, a clock set to the chosen date, and the
// file system confined to the output directory.
#include "preview/preview_day.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/failure.h"
#include "platform/random.h"
#include "platform/screen_model.h"
#include "preview/confined_files.h"
#include "preview/preview_config.h"

namespace feastel {
namespace {

// Today is the previewed date; the time of day is the real one.
class PreviewClock : public Clock {
 public:
  explicit PreviewClock(const LocalDate& date) : date_(date) {}
  LocalDate Today() override { return date_; }
  int SecondsSinceMidnight() override { return system_.SecondsSinceMidnight(); }

 private:
  LocalDate date_;
  SystemClock system_;
};

// Works in `path` for its lifetime, then goes back.
class WorkingDirectory {
 public:
  WorkingDirectory(const std::string& previous, const std::string& path)
      : previous_(previous) {
    if (::chdir(path.c_str()) != 0) ThrowErrno(errno, FileAction::kWrite, path);
  }
  ~WorkingDirectory() {
    [[maybe_unused]] int ignored = ::chdir(previous_.c_str());
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::string previous_;
};

std::string CurrentDirectory() {
  std::string path(4096, '\0');
  while (::getcwd(path.data(), path.size()) == nullptr) {
    if (errno != ERANGE) ThrowErrno(errno, FileAction::kRead, ".");
    path.resize(path.size() * 2);
  }
  path.resize(path.find('\0'));
  return path;
}

// The output directory, made if it is missing, as an absolute real path.
std::string PrepareOutdir(const std::string& outdir) {
  // Made where it is resolved: a backslash separates directories here too.
  if (::mkdir(NativePath(outdir).c_str(), 0777) != 0 && errno != EEXIST) {
    ThrowErrno(errno, FileAction::kWrite, outdir);
  }
  return RealDirectory(outdir);
}

}  // namespace

std::vector<std::string> WritePreview(const Config& board,
                                      const DayOutcome& outcome,
                                      const LocalDate& date,
                                      const std::string& outdir,
                                      const BulletinSteps& steps) {
  std::string board_dir = CurrentDirectory();
  std::string target = PrepareOutdir(outdir);
  Config config = PreviewConfig(board, board_dir, target);

  PosixFiles posix;
  ConfinedFiles files(posix, target);
  ScreenModel console;
  PreviewClock clock(date);
  MixingRandom random;
  Platform platform{console, clock, random, files};
  LayoutPick layout = PickLayout(clock, random);

  WorkingDirectory inside(board_dir, target);
  return WriteDayBulletins(platform, config, layout, outcome, steps);
}

}  // namespace feastel
