// Stand-in for the countdown bulletins: shows the status line only.
#include "output/countdown_writer.h"

namespace feastel {

void CountdownWriter(Platform& platform, const Config&, const LayoutPick&,
                     const Countdown&) {
  platform.console.SetColour(2, 0);
  platform.console.SetCursor(15, 30);
  platform.console.PrintLine("Writing Output File");
}

}  // namespace feastel
