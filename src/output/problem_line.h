// The operator's lines for problems that do not stop a holiday run, each
// naming the file and what went wrong, shown below "Done!".
#ifndef FEASTEL_OUTPUT_PROBLEM_LINE_H_
#define FEASTEL_OUTPUT_PROBLEM_LINE_H_

#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_file.h"
#include "platform/failure.h"

namespace feastel {

// "Missing screen " and the screen's path as configured.
std::string MissingScreenLine(const std::string& path);

// "Could not <action> <path>: <reason> (error <code>)", for example
// "Could not write bulletins\DAILY.RIP: No space left on device (error 61)".
// `path` is the one the failing file operation was given.
std::string FailureLine(const std::string& action, const std::string& path,
                        const RunFailure& failure);

// "FEASTEL.CAL line 14: 2027-04 covers day 12 twice", or for a fault of the
// file as a whole "FEASTEL.CAL: cannot be read: ...".
std::string CalendarProblemLine(const CalendarFileProblem& problem);

// The problems of the day's bulletins with the calendar file's problem, if
// any, in front: the order the operator sees them under "Done!".
std::vector<std::string> WithCalendarProblem(
    const std::optional<CalendarFileProblem>& calendar,
    std::vector<std::string> problems);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_PROBLEM_LINE_H_
