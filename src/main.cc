// feastel: makes today's holiday bulletins for the board in the current
// directory. On a terminal it draws its status screen; otherwise it prints
// its lines whole, what went wrong and a summary line on standard error.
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
#include "platform/terminal_console.h"
#include "platform/time_zone.h"
#include "platform/written_files.h"
#include "run/run_sequence.h"
#include "run/run_summary.h"

namespace {

// The lines of a run without a usable terminal, each whole, in UTF-8 unless
// the locale says otherwise: the status lines on `out`, the diagnostics and
// then the summary line on `err`. A stream is flushed before the other takes
// over, so that the two sent to one place (2>&1, cron's mail) keep the screen's
// order.
void PrintLog(const feastel::LogScreen& screen, const std::string& summary,
              feastel::OutputStream& out, feastel::OutputStream& err) {
  feastel::OutputStream* last = &out;
  const bool utf8 = feastel::PlainLinesInUtf8();
  auto print = [&last, utf8](feastel::OutputStream& to,
                             const std::string& line) {
    if (&to != last) last->Flush();
    last = &to;
    // Glyphs in UTF-8, or the code page 437 bytes themselves for a locale
    // of another character set, control bytes shown as "?" either way.
    to.Write(utf8 ? feastel::Cp437ToUtf8(line)
                  : feastel::WithoutControls(line));
    to.Write("\n");
  };
  for (const feastel::LogLine& line : screen.Lines()) {
    print(line.diagnostic ? err : out, line.text);
  }
  print(err, summary);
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
    "Exit status: 0 done, 1 stopped with an operator message or no bulletin\n"
    "written, 2 done with problems listed (bulletins written).\n";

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
  feastel::OutputStream err(feastel::kStandardError);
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
    PrintLog(screen, feastel::RunSummary(report, files.written()), out, err);
  }
  // The bulletins are complete, but the operator never saw how it went:
  // either stream lost counts alike.
  const bool lost_error = !err.Flush();
  if (lost_error) out.Write("feastel: cannot write to standard error\n");
  const bool lost_output = !out.Flush();
  if (lost_output) {
    feastel::WriteToStandardError("feastel: cannot write to standard output\n");
  }
  if (lost_error || lost_output) {
    status = feastel::ExitStatusAfterLostOutput(status);
  }
  return status;
}
