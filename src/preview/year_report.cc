// Walks a year day by day through the same decision as a run, collecting
// outcome lines and the screen files that holidays would join.
#include "preview/year_report.h"

#include <functional>
#include <set>

#include "calendar/date_parts.h"
#include "output/join_plan.h"
#include "preview/iso_date.h"
#include "preview/outcome_line.h"
#include "calendar/decide_day.h"

namespace feastel {
namespace {

void ForEachDay(
    const Config& config, const LocalDate& first, const LocalDate& end,
    const std::function<void(const LocalDate&, const DayOutcome&)>& visit) {
  for (LocalDate date = first; IsBefore(date, end); date = NextDay(date)) {
    visit(date, DecideDay(config, MakeDateParts(date)));
  }
}

// The screen files the day's bulletins are joined from, in join order.
std::vector<std::string> ScreensOf(const Config& config,
                                   const HolidayToday& holiday) {
  std::vector<std::string> screens;
  for (const BulletinJoin& join : HolidayJoins(config, holiday)) {
    for (const JoinPiece& piece : join.pieces) {
      if (piece.kind == JoinPiece::Kind::kScreen) screens.push_back(piece.path);
    }
  }
  return screens;
}

}  // namespace

std::vector<std::string> YearLines(const Config& config, int year) {
  std::vector<std::string> lines;
  ForEachDay(config, {year, 1, 1}, {year + 1, 1, 1},
             [&](const LocalDate& date, const DayOutcome& outcome) {
               lines.push_back(OutcomeLine(date, outcome));
             });
  return lines;
}

std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          int year) {
  return MissingScreens(files, config, {year, 1, 1}, {year + 1, 1, 1});
}

std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const LocalDate& first,
                                          const LocalDate& end) {
  std::vector<MissingScreen> missing;
  std::set<std::string> checked;
  ForEachDay(config, first, end,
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
