// feastel: makes today's holiday bulletins for the board in the current
// directory. On a terminal it draws its status screen; otherwise it prints it.
#include <unistd.h>

#include <optional>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/output_stream.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/screen_model.h"
#include "platform/terminal_console.h"
#include "run/run_sequence.h"

namespace {

// The screen of a run without a terminal, as plain UTF-8 lines.
void PrintScreen(const feastel::ScreenModel& screen,
                 feastel::OutputStream& out) {
  int last = feastel::kConsoleRows;
  while (last > 0 && screen.RowText(last).empty()) --last;
  for (int row = 1; row <= last; ++row) {
    out.Write(feastel::Cp437ToUtf8(screen.RowText(row)));
    out.Write("\n");
  }
}

}  // namespace

int main() {
  feastel::OutputStream out(STDOUT_FILENO);
  feastel::SystemClock clock;
  feastel::MixingRandom random;
  feastel::PosixFiles files;
  int status;
  if (isatty(STDOUT_FILENO)) {
    feastel::TerminalConsole console(out, feastel::LocaleIsUtf8());
    feastel::Platform platform{console, clock, random, files};
    status = feastel::RunSequence(platform);
  } else {
    feastel::ScreenModel screen;
    feastel::Platform platform{screen, clock, random, files};
    status = feastel::RunSequence(platform);
    PrintScreen(screen, out);
  }
  if (!out.Flush() && status == feastel::kExitDone) {
    static constexpr char kMessage[] =
        "feastel: cannot write to standard output\n";
    [[maybe_unused]] auto ignored =
        ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    status = feastel::kExitProblems;
  }
  return status;
}
