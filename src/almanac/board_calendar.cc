// The file first, since its settings choose the zone the rules compute in.
#include "almanac/board_calendar.h"

namespace feastel {

BoardCalendar ReadBoardCalendar(Files& files, TimeZone& zone) {
  LoadedCalendar loaded = LoadBoardCalendar(files);
  BoardZone board_zone = SetUpBoardZone(zone, loaded.settings);
  ComputedRows rules(board_zone.zone, loaded.observances);
  return {std::move(loaded), std::move(board_zone), std::move(rules)};
}

std::vector<std::string> WithZoneProblem(const BoardCalendar& calendar,
                                         std::vector<std::string> problems) {
  if (calendar.zone.problem) {
    problems.insert(problems.begin(), *calendar.zone.problem);
  }
  return problems;
}

}  // namespace feastel
