// Problem lines. A failure's own text may already begin with the path; it
// is then not repeated.
#include "output/problem_line.h"

#include <string_view>

#include "board/calendar_source.h"

namespace feastel {

namespace {

// A path as a problem line shows it: whole up to kLongestShown bytes (a
// code of 60,000 bytes makes no readable line), else its start and its end.
constexpr std::size_t kLongestShown = 512;

std::string Shortened(std::string_view text) {
  if (text.size() <= kLongestShown) return std::string(text);
  return std::string(text.substr(0, 200)) + "... (" +
         std::to_string(text.size()) + " bytes) ..." +
         std::string(text.substr(text.size() - 40));
}

}  // namespace

std::string MissingScreenLine(const std::string& path) {
  return "Missing screen " + Shortened(path);
}

std::string FailureLine(const std::string& action, const std::string& path,
                        const RunFailure& failure) {
  std::string_view reason = failure.what();
  std::string prefix = path + ": ";
  if (reason.starts_with(prefix)) reason.remove_prefix(prefix.size());
  return "Could not " + action + " " + Shortened(path) + ": " +
         Shortened(reason) + " (error " + std::to_string(failure.code()) + ")";
}

std::string CalendarProblemLine(const CalendarFileProblem& problem) {
  std::string where = kCalendarFileName;
  if (problem.line > 0) where += " line " + std::to_string(problem.line);
  return where + ": " + problem.what;
}

std::vector<std::string> WithCalendarProblem(
    const std::optional<CalendarFileProblem>& calendar,
    std::vector<std::string> problems) {
  if (calendar) {
    problems.insert(problems.begin(), CalendarProblemLine(*calendar));
  }
  return problems;
}

}  // namespace feastel
