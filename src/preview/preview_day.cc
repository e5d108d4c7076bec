// The preview's run: the board's configuration redirected into the output
// directory, a console nobody sees, a clock set to the chosen date, and the
// file system confined to the output directory.
#include "preview/preview_day.h"

#include "board/layout_pick.h"
#include "output/day_bulletins.h"
#include "output/trailer_file.h"
#include "platform/clock.h"
#include "platform/platform.h"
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

}  // namespace

std::vector<std::string> WritePreview(Files& files, const Config& board,
                                      const std::string& board_dir,
                                      const DayOutcome& outcome,
                                      const LocalDate& date,
                                      const std::string& outdir,
                                      const BulletinSteps& steps) {
  files.MakeDirectory(outdir);
  std::string target = files.ResolvePath(outdir);
  Config config = PreviewConfig(board, board_dir, target);

  ConfinedFiles confined(files, target);
  ScreenModel console;
  PreviewClock clock(date);
  MixingRandom random;
  Platform platform{console, clock, random, confined};
  LayoutPick layout = PickLayout(clock, random);
  return WriteDayBulletins(platform, config, layout, outcome,
                           TrailerFileIn(target), steps);
}

}  // namespace feastel
