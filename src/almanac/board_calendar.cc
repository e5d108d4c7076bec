// The file first, since its settings choose the zone the rules compute in.
#include "almanac/board_calendar.h"

#include "board/calendar_source.h"

namespace feastel {

BoardCalendar ReadBoardCalendar(Files& files, TimeZone& zone) {
  LoadedCalendar loaded = LoadBoardCalendar(files);
  BoardZone board_zone = SetUpBoardZone(zone, loaded.settings);
  // The rules get the zone SetUpBoardZone has just chosen, together with the file's observances
  // and country.
  ComputedRows rules(board_zone.zone, loaded.observances, loaded.country);
  return {std::move(loaded), std::move(board_zone), std::move(rules)};
}

std::vector<std::string> WithZoneProblem(const BoardCalendar& calendar,
                                         std::vector<std::string> problems) {
  // The country problem is inserted at the front first, and the zone problem in front of it, so
  // the result reads zone problem, country problem, then the given problems.
  if (calendar.loaded.country_problem) {
    problems.insert(problems.begin(), std::string(kCalendarFileName) + ": " +
                                          CountryNotUsed(calendar.loaded) +
                                          "; using the US days");
  }
  if (calendar.zone.problem) {
    problems.insert(problems.begin(), *calendar.zone.problem);
  }
  return problems;
}

}  // namespace feastel
