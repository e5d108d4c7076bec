// feastel: makes today's holiday bulletins for the board in the current
// directory. On a terminal it draws its status screen; otherwise it prints
// its lines whole and a summary line.
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output/exit_status.h"
#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/log_screen.h"
#include "platform/output_stream.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/stop_signals.h"
#include "platform/terminal_check.h"
#include "platform/terminal_console.h"
#include "platform/written_files.h"
#include "run/run_sequence.h"
#include "run/run_summary.h"

namespace {

// The lines of a run without a usable terminal, as plain UTF-8, each whole,
// then the summary line.
void PrintLog(const feastel::LogScreen& screen, const std::string& summary,
              feastel::OutputStream& out) {
  for (const std::string& line : screen.Lines()) {
    out.Write(feastel::Cp437ToUtf8(line));
    out.Write("\n");
  }
  out.Write(feastel::Cp437ToUtf8(summary));
  out.Write("\n");
}

constexpr char kUsage[] =
    "Usage: feastel [--help | --version]\n"
    "\n"
    "Makes today's holiday bulletins for the board whose FEASTEL.CFG is in "
    "the\n"
    "current directory: the operator's screens on a holiday, a countdown box\n"
    "on other days. The calendar rows of FEASTEL.CAL, if the board has one,\n"
    "come before the built-in ones (see feastel-calendar). Any other argument\n"
    "is ignored. To see another date, use feastel-preview. See feastel(1).\n"
    "\n"
    "Exit status: 0 done, 1 stopped with an operator message, 2 done with\n"
    "problems listed.\n";

// Answers --help and --version, touching nothing else; false otherwise.
bool AnswerOption(int argc, char** argv, feastel::OutputStream& out) {
  if (argc < 2) return false;
  std::string_view option = argv[1];
  if (option == "--help") {
    out.Write(kUsage);
  } else if (option == "--version") {
    out.Write("feastel " FEASTEL_VERSION "\n");
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  feastel::OutputStream out(STDOUT_FILENO);
  if (AnswerOption(argc, argv, out)) return out.Flush() ? 0 : 1;
  feastel::InstallStopSignals();
  feastel::SystemClock clock;
  feastel::MixingRandom random;
  feastel::PosixFiles posix_files;
  feastel::WrittenFiles files(posix_files);
  int status;
  if (feastel::TerminalShowsStatusScreen(STDOUT_FILENO)) {
    feastel::TerminalConsole console(out, feastel::LocaleIsUtf8());
    feastel::Platform platform{console, clock, random, files};
    status = feastel::RunSequence(platform);
    console.RestoreTerminalColours();
  } else {
    feastel::LogScreen screen;
    feastel::Platform platform{screen, clock, random, files};
    feastel::RunReport report;
    status = feastel::RunSequence(platform, &report);
    PrintLog(screen, feastel::RunSummary(report, files.written()), out);
  }
  // The bulletins are complete, but the operator never saw how it went.
  if (!out.Flush()) {
    static constexpr char kMessage[] =
        "feastel: cannot write to standard output\n";
    [[maybe_unused]] auto ignored =
        ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    status = feastel::ExitStatusAfterLostOutput(status);
  }
  return status;
}
