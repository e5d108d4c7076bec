// The operator's lines for problems that do not stop a holiday run, each
// naming the file and what went wrong, shown below "Done!".
#ifndef FEASTEL_OUTPUT_PROBLEM_LINE_H_
#define FEASTEL_OUTPUT_PROBLEM_LINE_H_

#include <string>

#include "platform/failure.h"

namespace feastel {

// "Missing screen " and the screen's path as configured.
std::string MissingScreenLine(const std::string& path);

// "Could not <action> <path>: <reason> (error <code>)", for example
// "Could not write bulletins\DAILY.RIP: No space left on device (error 61)".
// `path` is the one the failing file operation was given.
std::string FailureLine(const std::string& action, const std::string& path,
                        const RunFailure& failure);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_PROBLEM_LINE_H_
