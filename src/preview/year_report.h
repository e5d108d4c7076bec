// A whole year at a glance for the operator: every day's outcome, and the
// holiday screens that the year will ask for but that are not there yet.
#ifndef FEASTEL_PREVIEW_YEAR_REPORT_H_
#define FEASTEL_PREVIEW_YEAR_REPORT_H_

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "board/config.h"

namespace feastel {

// One OutcomeLine for each day of `year`, January 1 first.
std::vector<std::string> YearLines(const Config& config, int year);

struct MissingScreen {
  std::string path;  // as the operating system names it
  LocalDate first_needed;
};

// The screen files (ScreenDir, code, ".ANS", ".ASC" and, with RIP enabled,
// ".RIP") of the year's holidays, operator-defined ones included, that
// `files` finds neither as named nor in another case; in order of first need.
std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          int year);

// The same for the days from `first` up to, not including, `end`.
std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const LocalDate& first,
                                          const LocalDate& end);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_YEAR_REPORT_H_
