// feastel: makes today's holiday bulletins for the board in the current
// directory. On a terminal it draws its status screen; otherwise it prints
// its lines whole and a summary line.
#include <memory>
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
#include "platform/standard_streams.h"
#include "platform/stop_signals.h"
#include "platform/terminal_check.h"
#include "platform/time_zone.h"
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
    "on other days. The calendar is computed for the board's time zone;\n"
    "rows and settings in FEASTEL.CAL, if the board has one, come first (see\n"
    "feastel-calendar). Any other argument is ignored. To see another date,\n"
    "use feastel-preview. See feastel(1).\n"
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
  feastel::UseBinaryStandardStreams();
  feastel::OutputStream out(feastel::kStandardOutput);
  if (AnswerOption(argc, argv, out)) return out.Flush() ? 0 : 1;
  feastel::InstallStopSignals();
  feastel::SystemClock clock;
  feastel::MixingRandom random;
  feastel::SystemFiles system_files;
  feastel::SystemTimeZone zone;
  feastel::WrittenFiles files(system_files);
  int status;
  if (feastel::TerminalShowsStatusScreen(feastel::kStandardOutput)) {
    std::unique_ptr<feastel::StandardConsole> console =
        feastel::OpenStandardConsole(out);
    feastel::Platform platform{*console, clock, random, files, zone};
    status = feastel::RunSequence(platform);
    console->RestoreColours();
  } else {
    feastel::LogScreen screen;
    feastel::Platform platform{screen, clock, random, files, zone};
    feastel::RunReport report;
    status = feastel::RunSequence(platform, &report);
    PrintLog(screen, feastel::RunSummary(report, files.written()), out);
  }
  // The bulletins are complete, but the operator never saw how it went.
  if (!out.Flush()) {
    feastel::WriteToStandardError("feastel: cannot write to standard output\n");
    status = feastel::ExitStatusAfterLostOutput(status);
  }
  return status;
}
