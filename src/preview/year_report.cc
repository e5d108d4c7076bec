// Walks a year day by day through the same decision as a run, collecting
// outcome lines and the screen files that holidays would join.
#include "preview/year_report.h"

#include <functional>
#include <set>

#include "calendar/date_parts.h"
#include "preview/iso_date.h"
#include "preview/outcome_line.h"
#include "run/run_sequence.h"

namespace feastel {
namespace {

void ForEachDay(
    const Config& config, int year,
    const std::function<void(const LocalDate&, const DayOutcome&)>& visit) {
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
      LocalDate date{year, month, day};
      visit(date, DecideDay(config, MakeDateParts(date)));
    }
  }
}

std::vector<std::string> ScreensOf(const Config& config,
                                   const HolidayToday& holiday) {
  std::vector<std::string> extensions = {".ANS", ".ASC"};
  if (RipEnabled(config)) extensions.push_back(".RIP");
  std::vector<std::string> codes = {holiday.code};
  if (!holiday.second_code.empty()) codes.push_back(holiday.second_code);
  std::vector<std::string> screens;
  for (const std::string& code : codes) {
    for (const std::string& extension : extensions) {
      screens.push_back(config.screen_dir + code + extension);
    }
  }
  return screens;
}

}  // namespace

std::vector<std::string> YearLines(const Config& config, int year) {
  std::vector<std::string> lines;
  ForEachDay(config, year,
             [&](const LocalDate& date, const DayOutcome& outcome) {
               lines.push_back(OutcomeLine(date, outcome));
             });
  return lines;
}

std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          int year) {
  std::vector<MissingScreen> missing;
  std::set<std::string> checked;
  ForEachDay(config, year,
             [&](const LocalDate& date, const DayOutcome& outcome) {
               const auto* holiday = std::get_if<HolidayToday>(&outcome);
               if (holiday == nullptr) return;
               for (const std::string& screen : ScreensOf(config, *holiday)) {
                 if (!checked.insert(screen).second) continue;
                 if (!files.FindIgnoringCase(screen)) {
                   missing.push_back({NativePath(screen), date});
                 }
               }
             });
  return missing;
}

}  // namespace feastel
