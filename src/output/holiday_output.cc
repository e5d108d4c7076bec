// Stand-in for the holiday bulletins: shows the status lines only.
#include "output/holiday_output.h"

namespace feastel {

std::vector<std::string> HolidayOutput(Platform& platform, const Config&,
                                       const HolidayToday&) {
  platform.console.SetColour(2, 0);
  platform.console.SetCursor(13, 30);
  platform.console.PrintLine("Today is a Holiday!");
  platform.console.SetCursor(15, 30);
  platform.console.PrintLine("Writing Output File");
  return {};
}

}  // namespace feastel
