// A board's calendar as the run and the preview use it: FEASTEL.CAL read
// whole, the board's zone set up from it, and the rules that compute the
// rows that no written row serves, in that zone.
#ifndef FEASTEL_ALMANAC_BOARD_CALENDAR_H_
#define FEASTEL_ALMANAC_BOARD_CALENDAR_H_

#include <string>
#include <vector>

#include "almanac/board_zone.h"
#include "almanac/computed_rows.h"
#include "calendar/calendar_file.h"
#include "platform/files.h"
#include "platform/time_zone.h"

namespace feastel {

struct BoardCalendar {
  LoadedCalendar loaded;
  BoardZone zone;
  ComputedRows rules;
};

// Reads FEASTEL.CAL through `files` and selects the board's zone in
// `zone`; call it before reading today's date.
BoardCalendar ReadBoardCalendar(Files& files, TimeZone& zone);

// The zone's problem and the country set's, if any, in front of `problems`.
std::vector<std::string> WithZoneProblem(const BoardCalendar& calendar,
                                         std::vector<std::string> problems);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_BOARD_CALENDAR_H_
