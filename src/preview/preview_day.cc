// The preview's run: the board's configuration redirected into the output
// directory, a console nobody sees, the layout drawn as a real run draws it,
// and the file system confined to the output directory.
#include "preview/preview_day.h"

#include "board/layout_pick.h"
#include "output/day_bulletins.h"
#include "output/trailer_file.h"
#include "platform/clock.h"
#include "platform/directory_with_parents.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/screen_model.h"
#include "preview/confined_files.h"
#include "preview/preview_config.h"

namespace feastel {
std::vector<std::string> WritePreview(Files& files, const Config& board,
                                      const std::string& board_dir,
                                      const DayOutcome& outcome,
                                      const std::string& outdir) {
  MakeDirectoryWithParents(files, outdir);
  std::string target = files.ResolvePath(outdir);
  Config config = PreviewConfig(board, board_dir, target);

  ConfinedFiles confined(files, target);
  ScreenModel console;
  SystemClock clock;
  MixingRandom random;
  SystemTimeZone zone;  // the outcome is decided: nothing here reads it
  Platform platform{console, clock, random, confined, zone};
  LayoutPick layout = PickLayout(clock, random);
  return WriteDayBulletins(platform, config, layout, outcome,
                           TrailerFileIn(target));
}

}  // namespace feastel
