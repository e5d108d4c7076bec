// Puts the board check together: the configuration as the run reads it,
// its lines, the directories the run writes into, and the coming year's
// days through the run's own decision.
#include "preview/board_check.h"

#include <algorithm>

#include "almanac/board_calendar.h"
#include "board/config.h"
#include "calendar/calendar_codes.h"
#include "calendar/date_parts.h"
#include "calendar/iso_date.h"
#include "calendar/lookup_calendar.h"
#include "calendar/user_holidays.h"
#include "output/bulletin_targets.h"
#include "output/own_files.h"
#include "output/trailer_file.h"
#include "platform/failure.h"
#include "preview/calendar_file_check.h"
#include "preview/calendar_zone_check.h"
#include "preview/config_line_check.h"
#include "preview/preview_config.h"
#include "preview/year_report.h"

namespace feastel {
namespace {

// Produces the board check's findings. CheckBoard reads the configuration as the run does and
// returns one error if it cannot. Otherwise it reads the calendar and today and hands everything
// to a BoardChecker for a single Run. Run collects findings in a fixed order: configuration lines,
// bulletin paths, the run's refusals, a day-by-day walk of the coming year, screens, then the
// calendar file and zone checks, and it finally puts FEASTEL.CFG findings first by line. Every
// file question goes through the shared Files object. RunFailure exceptions from the run's own
// code become findings, except those IsStop picks out, which are rethrown.
constexpr char kConfig[] = "FEASTEL.CFG";

// Joins one or two codes for a note, as in "FULL" + "BDAY" when a day carries a second code.
std::string Codes(const HolidayToday& holiday) {
  std::string codes = Quoted(holiday.code);
  if (!holiday.second_code.empty())
    codes += " + " + Quoted(holiday.second_code);
  return codes;
}

// The pair that wins on `date`, if any.
std::optional<int> WinningPair(const Config& config, const DateParts& date) {
  for (int index = 0; index < kUserHolidayCount; ++index) {
    if (DateTextMatches(config.user_holidays[index].date_text, date)) {
      return index;
    }
  }
  return std::nullopt;
}

class BoardChecker {
 public:
  // The checked days run from today up to, but not including, the same date a year later;
  // calendar_ refers only to the loaded part of calendar.
  BoardChecker(Files& files, const Config& config,
               const BoardCalendar& calendar, const LocalDate& today)
      : files_(files),
        config_(config),
        calendar_(calendar.loaded),
        board_(calendar),
        today_(today),
        end_(OneYearLater(today)) {}

  std::vector<CheckFinding> Run() {
    // This assigns rather than appends: the line checks start the list and every later check adds
    // to it, so this call has to come first.
    findings_ = CheckConfigLines(config_);
    if (RipEnabled(config_)) CheckBulletin(kRipOutLine, config_.rip_out);
    CheckBulletin(kAnsiOutLine, config_.ansi_out);
    CheckBulletin(kAsciiOutLine, config_.ascii_out);
    CheckNotBulletins();
    CheckComingYear();
    // Screens are checked only when the screen directory exists; otherwise the single warning from
    // ScreenDirExists stands for all of them.
    if (ScreenDirExists()) CheckScreens();
    for (CheckFinding& finding : CheckCalendarFile(calendar_)) {
      findings_.push_back(std::move(finding));
    }
    for (CheckFinding& finding : CheckCalendarZone(board_, today_, end_)) {
      findings_.push_back(std::move(finding));
    }
    SortConfigFindings();
    return findings_;
  }

 private:
  void Add(int line, Severity severity, std::string text) {
    findings_.push_back({kConfig, line, severity, std::move(text)});
  }

  // The run writes each bulletin beside itself and renames it into place.
  void CheckBulletin(int line, const std::string& path) {
    try {
      BulletinName(path);
    } catch (const RunFailure&) {
      Add(line, Severity::kError, Quoted(path) + " names no file to write");
      return;
    }
    // The directory comes from the path's native form, so a configured " bulletins\DAILY.ANS" is
    // checked as " bulletins", blank and all.
    std::string directory = DirectoryOf(NativePath(path));
    switch (files_.CanWriteInDirectory(directory)) {
      case DirectoryAccess::kWritable:
        CheckBulletinFile(line, path);
        return;
      case DirectoryAccess::kMissing:
        Add(line, Severity::kError,
            "bulletin directory " + Quoted(directory) + " does not exist");
        return;
      case DirectoryAccess::kNotADirectory:
        Add(line, Severity::kError,
            "bulletin directory " + Quoted(directory) + " is not a directory");
        return;
      case DirectoryAccess::kNotWritable:
        Add(line, Severity::kError,
            "bulletin directory " + Quoted(directory) +
                " cannot be written by the user running this check");
        return;
    }
  }

  bool ScreenDirExists() {
    // An empty line 1 is the board directory.
    std::string directory =
        config_.screen_dir.empty() ? "." : NativePath(config_.screen_dir);
    DirectoryAccess access = files_.CanWriteInDirectory(directory);
    // A screen directory that exists but cannot be written still counts, since the run only reads
    // screens from it.
    if (access != DirectoryAccess::kMissing &&
        access != DirectoryAccess::kNotADirectory) {
      return true;
    }
    Add(kScreenDirLine, Severity::kWarning,
        "screen directory " + Quoted(directory) +
            " does not exist; every holiday bulletin would lack its screens");
    return false;
  }

  // The refusals the run makes before it writes anything, error 73.
  void CheckNotBulletins() {
    try {
      // Either call stops at its first refusal by throwing, so at most one finding comes from
      // here, and RefuseNonBulletins runs only after RefuseOwnFiles passes.
      RefuseOwnFiles(files_, config_, kTrailerFileName);
      RefuseNonBulletins(files_, config_,
                         ReadableCodes(config_, CalendarCodes(calendar_)));
    } catch (const RunFailure& failure) {
      if (IsStop(failure)) throw;
      std::string what = failure.what();
      // The failure carries no line number, so its message is matched by the prefix "path:"
      // against the ASCII and RIP paths; anything else lands on the ANSI line.
      int line = kAnsiOutLine;
      if (what.starts_with(config_.ascii_out + ":")) line = kAsciiOutLine;
      if (RipEnabled(config_) && what.starts_with(config_.rip_out + ":")) {
        line = kRipOutLine;
      }
      Add(line, Severity::kError,
          FailureText(failure) + "; the nightly run would stop here");
    }
  }

  // What stands at the bulletin's own name: the run replaces a regular
  // file or writes through a link to one, and fails on anything else.
  void CheckBulletinFile(int line, const std::string& path) {
    std::string why = WhyNotReplaceable(path);
    if (!why.empty()) {
      Add(line, Severity::kError,
          "bulletin " + Quoted(path) + " " + why + "; the run cannot write it");
    }
  }

  // Why the run could not put a file of its own at `path`, or "".
  std::string WhyNotReplaceable(const std::string& path) {
    // The path is probed as a directory first, and writable or not, a directory stands there.
    // Missing means nothing is there unless a link points nowhere. Otherwise ReplaceRefusal is
    // asked, then an open reports a non-regular file, and other open failures count as no problem.
    DirectoryAccess itself = files_.CanWriteInDirectory(path);
    if (itself == DirectoryAccess::kWritable ||
        itself == DirectoryAccess::kNotWritable) {
      return "is a directory";
    }
    if (itself == DirectoryAccess::kMissing) {
      return files_.IsLink(path) ? "is a symbolic link to nothing" : "";
    }
    std::string refusal = files_.ReplaceRefusal(path);
    if (!refusal.empty()) return refusal;
    try {
      files_.OpenForReading(path);
    } catch (const RunFailure& failure) {
      if (IsStop(failure)) throw;
      if (failure.code() == kNotRegularFile) {
        return "is not a regular file (" + std::string(failure.what()) + ")";
      }
    }
    return "";
  }

  // KESTROM.DAT must be a regular file or absent (the run refuses a link).
  void CheckTrailerFile(const LocalDate& first_holiday) {
    std::string why = files_.IsLink(kTrailerFileName)
                          ? "is a symbolic link"
                          : WhyNotReplaceable(kTrailerFileName);
    if (why.empty()) return;
    findings_.push_back({kTrailerFileName, 0, Severity::kError,
                         std::string(kTrailerFileName) + " " + why +
                             ", which the run refuses; on holidays (the "
                             "first on " +
                             FormatIsoDate(first_holiday) +
                             ") it stops. Remove it"});
  }

  void CheckScreens() {
    for (const UnreadableScreen& screen : UnreadableScreens(
             files_, config_, calendar_.file, board_.rules, today_, end_)) {
      Add(kScreenDirLine, Severity::kWarning,
          "screen " + Quoted(screen.path) + " cannot be read (first needed " +
              FormatIsoDate(screen.first_needed) + "): " + Quoted(screen.why));
    }
    for (const MissingScreen& screen : MissingScreens(
             files_, config_, calendar_.file, board_.rules, today_, end_)) {
      std::optional<int> pair =
          WinningPair(config_, MakeDateParts(screen.first_needed));
      Add(pair ? CodeLineOf(*pair) : kScreenDirLine, Severity::kWarning,
          "screen " + Quoted(screen.path) + " is missing (first needed " +
              FormatIsoDate(screen.first_needed) + ")");
    }
  }

  // Operator pairs that take a built-in holiday's place, and whether the
  // trailer file can be made in the board directory on holidays.
  void CheckComingYear() {
    std::optional<LocalDate> first_holiday;
    // One pass per day over the year, 365 or 366 days, looking up each day's built-in outcome and
    // its winning pair.
    for (LocalDate date = today_; IsBefore(date, end_); date = NextDay(date)) {
      DateParts parts = MakeDateParts(date);
      DayOutcome built_in = LookupCalendar(calendar_.file, board_.rules, parts);
      std::optional<int> pair = WinningPair(config_, parts);
      if (pair || std::holds_alternative<HolidayToday>(built_in)) {
        if (!first_holiday) first_holiday = date;
      }
      const auto* holiday = std::get_if<HolidayToday>(&built_in);
      // A note is made only where an operator pair and a built-in holiday fall on the same day.
      if (!pair || holiday == nullptr) continue;
      bool from_file = RowSourceFor(calendar_.file, board_.rules, date.year,
                                    date.month) == RowSource::kCalendarFile;
      Add(DateLineOf(*pair), Severity::kNote,
          Quoted(config_.user_holidays[*pair].code) + " on " +
              FormatIsoDate(date) + " takes the place of " +
              (from_file ? "FEASTEL.CAL's " : "the built-in ") +
              Codes(*holiday));
    }
    if (first_holiday) CheckTrailerFile(*first_holiday);
    // Only kWritable passes: a board directory that is missing, not a directory or not writable
    // gives this error, and only when a holiday is coming.
    if (first_holiday &&
        files_.CanWriteInDirectory(".") != DirectoryAccess::kWritable) {
      findings_.push_back(
          {kTrailerFileName, 0, Severity::kError,
           "the board directory cannot be written by the user running this "
           "check; on holidays (the first on " +
               FormatIsoDate(*first_holiday) +
               ") the run makes its trailer file there"});
    }
  }

  void SortConfigFindings() {
    // FEASTEL.CFG findings move to the front in line order and the rest keep their order after
    // them. Because the sort is stable, findings on equal lines keep their insertion order, so a
    // code warning stays ahead of its screen warnings.
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const CheckFinding& a, const CheckFinding& b) {
                       bool a_config = a.file == kConfig;
                       bool b_config = b.file == kConfig;
                       if (a_config != b_config) return a_config;
                       return a_config && a.line < b.line;
                     });
  }

  Files& files_;
  const Config& config_;
  const LoadedCalendar& calendar_;
  const BoardCalendar& board_;
  LocalDate today_;
  LocalDate end_;
  std::vector<CheckFinding> findings_;
};

}  // namespace

std::vector<CheckFinding> CheckBoard(Files& files, TimeZone& zone, Clock& clock,
                                     std::vector<std::string>* about) {
  Config config;
  try {
    config = ReadConfig(files);
  } catch (const RunFailure& failure) {
    return {{kConfig, 0, Severity::kError,
             FailureText(failure) + "; the nightly run would stop here"}};
  }
  BoardCalendar calendar = ReadBoardCalendar(files, zone);
  LocalDate today = clock.Today();
  if (about != nullptr) *about = CalendarAboutLines(calendar, today);
  // The checker holds references to these locals, which stay alive through its single Run.
  return BoardChecker(files, config, calendar, today).Run();
}

}  // namespace feastel
