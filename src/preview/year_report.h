// A whole year at a glance for the operator: every day's outcome, and the
// holiday screens that the year will ask for but that are not there yet.
#ifndef FEASTEL_PREVIEW_YEAR_REPORT_H_
#define FEASTEL_PREVIEW_YEAR_REPORT_H_

#include <span>
#include <string>
#include <vector>

#include "board/config.h"
#include "calendar/board_observance.h"
#include "calendar/calendar_file.h"
#include "calendar/lookup_calendar.h"
#include "calendar/row_rules.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace feastel {

// One line for each day of `year`, January 1 first, decided as the run
// decides with `calendar` as the board's FEASTEL.CAL: the OutcomeLine, then
// two blanks and the DayNote in brackets, such as
// "2026-12-24  holiday XMEV  (Thursday, Christmas Eve)".
// The board's own observances `board` are named as they are.
std::vector<std::string> YearLines(const Config& config,
                                   const CalendarFile& calendar,
                                   const RowRules& rules, int year,
                                   std::span<const BoardObservance> board = {});

// Which rows served the months of `year`, such as "Calendar rows for 2027:
// FEASTEL.CAL for 01-06, computed for Europe/Berlin (TZ) for 07-12." and,
// where default rows served, a line saying that moving holidays are missing
// (for a FEASTEL.CAL left out for a problem, that the problem is to mend).
// `zone` describes the zone the rows are computed in.
std::vector<std::string> RowSourceLines(const LoadedCalendar& calendar,
                                        const RowRules& rules,
                                        const std::string& zone, int year);

// "FEASTEL.CAL", "built-in rows", "computed for <zone>", "default rows".
std::string RowSourceText(RowSource source, const std::string& zone);

// "Country set: GB, United Kingdom (England and Wales), from
// /usr/share/feastel/countries/GB.CAL." or "Country set: none (the US
// days)."
std::string CountrySetLine(const LoadedCalendar& calendar);

// The observances that name their days in the report: the board's, then
// its country set's.
std::vector<BoardObservance> NamedObservances(const LoadedCalendar& calendar);

struct MissingScreen {
  std::string path;  // as the operating system names it
  LocalDate first_needed;
};

// The screen files (ScreenDir, code, ".ANS", ".ASC" and, with RIP enabled,
// ".RIP") of the year's holidays, operator-defined ones included, that
// `files` finds neither as named nor in another case; in order of first need.
std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const CalendarFile& calendar,
                                          const RowRules& rules, int year);

// The same for the days from `first` up to, not including, `end`.
std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const CalendarFile& calendar,
                                          const RowRules& rules,
                                          const LocalDate& first,
                                          const LocalDate& end);

// A screen that exists but that the run could not read, and why.
struct UnreadableScreen {
  std::string path;  // as the operating system names it
  LocalDate first_needed;
  std::string why;  // the failure as the run would list it
};

// The screen files of the days from `first` up to, not including, `end`
// that `files` finds but cannot open for reading (a directory, a FIFO, no
// permission), as the run's "Could not read" would name them.
std::vector<UnreadableScreen> UnreadableScreens(
    Files& files, const Config& config, const CalendarFile& calendar,
    const RowRules& rules, const LocalDate& first, const LocalDate& end);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_YEAR_REPORT_H_
