// A whole year at a glance for the operator: every day's outcome, and the
// holiday screens that the year will ask for but that are not there yet.
#ifndef FEASTEL_PREVIEW_YEAR_REPORT_H_
#define FEASTEL_PREVIEW_YEAR_REPORT_H_

#include <string>
#include <vector>

#include "board/config.h"
#include "calendar/calendar_file.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace feastel {

// One line for each day of `year`, January 1 first, decided as the run
// decides with `calendar` as the board's FEASTEL.CAL: the OutcomeLine, then
// two blanks and the DayNote in brackets, such as
// "2026-12-24  holiday XMEV  (Thursday, Christmas Eve)".
std::vector<std::string> YearLines(const Config& config,
                                   const CalendarFile& calendar, int year);

// Which rows served the months of `year`, such as "Calendar rows for 1994:
// default rows for 01-11, built-in rows for 12." and, where default rows
// served, a line saying that moving holidays are missing and how to add them
// (for a FEASTEL.CAL left out for a problem, that the problem is to mend).
std::vector<std::string> RowSourceLines(const LoadedCalendar& calendar,
                                        int year);

struct MissingScreen {
  std::string path;  // as the operating system names it
  LocalDate first_needed;
};

// The screen files (ScreenDir, code, ".ANS", ".ASC" and, with RIP enabled,
// ".RIP") of the year's holidays, operator-defined ones included, that
// `files` finds neither as named nor in another case; in order of first need.
std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const CalendarFile& calendar,
                                          int year);

// The same for the days from `first` up to, not including, `end`.
std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const CalendarFile& calendar,
                                          const LocalDate& first,
                                          const LocalDate& end);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_YEAR_REPORT_H_
