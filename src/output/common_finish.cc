// The finish: 2000 empty passes of a counted loop (a blink on any machine
// today), then "Done!". The cursor is left below everything shown.
#include "output/common_finish.h"

namespace feastel {
namespace {

void Pause() {
  volatile int pass = 1;
  while (pass <= 2000) {
    int next = pass + 1;
    pass = next;
  }
}

}  // namespace

void CommonFinish(Console& console, const std::vector<std::string>& problems) {
  Pause();
  console.SetCursor(16, 37);
  console.PrintLine("Done!");
  console.SetColour(7, 0);
  console.BeginDiagnostics();
  for (const std::string& problem : problems) console.PrintLine(problem);
}

}  // namespace feastel
