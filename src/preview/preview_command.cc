// Reads the arguments, then the configuration, then answers for one date
// (optionally writing its bulletins) or for a whole year.
#include "preview/preview_command.h"

#include <exception>
#include <optional>

#include "almanac/board_calendar.h"
#include "board/config.h"
#include "calendar/calendar_file.h"
#include "calendar/date_parts.h"
#include "calendar/decide_day.h"
#include "calendar/iso_date.h"
#include "calendar/outcome_line.h"
#include "output/exit_status.h"
#include "output/problem_line.h"
#include "platform/cp437.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "preview/board_check.h"
#include "preview/board_files.h"
#include "preview/preview_day.h"
#include "preview/year_report.h"

namespace feastel {
namespace {

constexpr char kUsage[] =
    "Usage: feastel-preview DATE [OUTDIR]\n"
    "       feastel-preview --year YEAR\n"
    "       feastel-preview --check [BOARDDIR]\n"
    "       feastel-preview --help | --version\n"
    "\n"
    "Reads FEASTEL.CFG in the current directory, as feastel does, and tells\n"
    "what feastel would make on DATE (YYYY-MM-DD). With OUTDIR, writes that\n"
    "day's bulletins into OUTDIR (made with its parents if missing) under\n"
    "their configured file names; nothing else is touched. With --year,\n"
    "tells every day of YEAR, which calendar rows served it (FEASTEL.CAL,\n"
    "built-in, computed for the board's zone, or default) and the holiday\n"
    "screens that are still missing. A faulty FEASTEL.CAL is reported and\n"
    "left out, as feastel does.\n"
    "With --check, reads FEASTEL.CFG (and FEASTEL.CAL) of BOARDDIR (default:\n"
    "the current directory) and lists, by line, what the nightly run would\n"
    "trip over in the coming twelve months; nothing is written.\n"
    "\n"
    "Exit status: 0 done (--check: no problems), 1 failed (--check: the\n"
    "nightly run would fail), 2 done with problems listed (--check: warnings\n"
    "only), 64 bad arguments.\n";

// A line made of texts from FEASTEL.CFG or of paths, as the terminal shows
// it: code page 437 glyphs in UTF-8, so that no control byte reaches it.
std::string Shown(const std::string& line) { return Cp437ToUtf8(line) + "\n"; }

int UsageError(OutputStream& err, const std::string& problem) {
  // The reason and where help is, not the whole usage: one error, two lines.
  err.Write("feastel-preview: " + problem + "\n");
  err.Write("Try 'feastel-preview --help' for the usage.\n");
  return kExitUsage;
}

int PreviewDate(Files& files, TimeZone& zone, const LocalDate& date,
                const std::optional<std::string>& outdir, OutputStream& out) {
  Config config = ReadConfig(files);
  BoardCalendar calendar = ReadBoardCalendar(files, zone);
  DayOutcome outcome = DecideDay(config, calendar.loaded.file, calendar.rules,
                                 MakeDateParts(date));
  out.Write(Shown(OutcomeLine(date, outcome)));
  std::vector<std::string> problems;
  if (outdir) {
    problems =
        WritePreview(files, config, files.ResolvePath("."), outcome, *outdir);
  }
  problems = WithCalendarProblem(
      calendar.loaded.problem, WithZoneProblem(calendar, std::move(problems)));
  for (const std::string& problem : problems) out.Write(Shown(problem));
  return ExitStatusFor(problems);
}

int PreviewYear(Files& files, TimeZone& zone, int year, OutputStream& out) {
  Config config = ReadConfig(files);
  BoardCalendar calendar = ReadBoardCalendar(files, zone);
  const CalendarFile& file = calendar.loaded.file;
  for (const std::string& line : YearLines(config, file, calendar.rules, year,
                                           NamedObservances(calendar.loaded))) {
    out.Write(Shown(line));
  }
  out.Write("\n");
  for (const std::string& line : RowSourceLines(
           calendar.loaded, calendar.rules, calendar.zone.description, year)) {
    out.Write(Shown(line));
  }
  out.Write(Shown("Seasons: " + calendar.zone.hemisphere + "."));
  out.Write(Shown(CountrySetLine(calendar.loaded)));
  std::vector<std::string> problems = WithCalendarProblem(
      calendar.loaded.problem, WithZoneProblem(calendar, {}));
  for (const std::string& problem : problems) out.Write(Shown(problem));
  std::vector<MissingScreen> missing =
      MissingScreens(files, config, file, calendar.rules, year);
  std::string year_text = FormatIsoDate({year, 1, 1}).substr(0, 4);
  if (missing.empty()) {
    out.Write("\nNo holiday screens missing for " + year_text + ".\n");
    return ExitStatusFor(problems);
  }
  out.Write("\nMissing holiday screens for " + year_text + ":\n");
  for (const MissingScreen& screen : missing) {
    out.Write(Shown("  " + screen.path + "  (first needed " +
                    FormatIsoDate(screen.first_needed) + ")"));
  }
  return kExitProblems;
}

// Reports every finding, then a summary; the status says the worst.
int CheckCommand(Files& system, TimeZone& zone,
                 const std::optional<std::string>& board_dir,
                 OutputStream& out) {
  SystemClock clock;
  std::vector<CheckFinding> findings;
  std::vector<std::string> about;
  if (board_dir) {
    // Absolute, so that a path the board's files give back ("r5/FEASTEL.CFG")
    // is never placed under the board directory a second time.
    std::string absolute = *board_dir;
    try {
      absolute = system.ResolvePath(*board_dir);
    } catch (const RunFailure& failure) {
      if (IsStop(failure)) throw;  // a missing one: FEASTEL.CFG says so
    }
    BoardFiles files(system, absolute);
    findings = CheckBoard(files, zone, clock, &about);
  } else {
    findings = CheckBoard(system, zone, clock, &about);
  }
  for (const std::string& line : about) out.Write(Shown(line));
  for (const CheckFinding& finding : findings) {
    out.Write(FindingLine(finding) + "\n");
  }
  out.Write("feastel-preview --check: " + FindingSummary(findings) + "\n");
  return CheckExitStatus(findings);
}

int Dispatch(Files& files, TimeZone& zone, const std::vector<std::string>& args,
             OutputStream& out, OutputStream& err) {
  if (args.empty()) return UsageError(err, "a date is needed");
  const std::string& first = args[0];
  if (first == "--help" && args.size() == 1) {
    out.Write(kUsage);
    return kExitDone;
  }
  if (first == "--version" && args.size() == 1) {
    out.Write("feastel-preview " FEASTEL_VERSION "\n");
    return kExitDone;
  }
  if (first == "--year") {
    std::optional<int> year =
        args.size() == 2 ? ParseIsoYear(args[1]) : std::nullopt;
    if (!year) return UsageError(err, "--year needs one year, such as 2026");
    return PreviewYear(files, zone, *year, out);
  }
  if (first == "--check") {
    if (args.size() > 2) return UsageError(err, "--check takes one BOARDDIR");
    if (args.size() == 2 && args[1].empty()) {
      return UsageError(err, "empty BOARDDIR");
    }
    if (args.size() == 2 && args[1].starts_with("-")) {
      return UsageError(err, "unknown option " + args[1]);
    }
    std::optional<std::string> board_dir;
    if (args.size() == 2) board_dir = args[1];
    return CheckCommand(files, zone, board_dir, out);
  }
  if (first.starts_with("-")) return UsageError(err, "unknown option " + first);
  if (args.size() > 2) return UsageError(err, "too many arguments");
  std::optional<LocalDate> date = ParseIsoDate(first);
  if (!date) return UsageError(err, "not a date (YYYY-MM-DD): " + first);
  std::optional<std::string> outdir;
  if (args.size() == 2) outdir = args[1];
  if (outdir && outdir->empty()) return UsageError(err, "empty OUTDIR");
  return PreviewDate(files, zone, *date, outdir, out);
}

}  // namespace

int PreviewCommand(Files& files, TimeZone& zone,
                   const std::vector<std::string>& args, OutputStream& out,
                   OutputStream& err) {
  try {
    return Dispatch(files, zone, args, out, err);
  } catch (const RunFailure& failure) {
    err.Write(Shown("feastel-preview: " + FailureText(failure)));
  } catch (const std::exception& failure) {
    err.Write(Shown("feastel-preview: " + std::string(failure.what()) +
                    " (error " + std::to_string(kInternalError) + ")"));
  }
  return kExitTrapped;
}

}  // namespace feastel
