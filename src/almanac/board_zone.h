// The zone a board's calendar is local to, chosen once per run: FEASTEL.CAL's
// zone setting, else TZ, else the system's zone. The hemisphere that names
// its seasons comes from the zone's coordinates in the zone tables, else
// from FEASTEL.CAL's hemisphere setting, else north.
#ifndef FEASTEL_ALMANAC_BOARD_ZONE_H_
#define FEASTEL_ALMANAC_BOARD_ZONE_H_

#include <optional>
#include <string>

#include "almanac/local_zone.h"
#include "calendar/calendar_settings.h"
#include "platform/time_zone.h"

namespace feastel {

struct BoardZone {
  LocalZone zone;
  // "Australia/Sydney (FEASTEL.CAL)", "CST6CDT (TZ)", "America/New_York
  // (the system's zone)".
  std::string description;
  std::string name;  // as described, without the source; may be empty
  // "south, from the zone's coordinates (33.9S)".
  std::string hemisphere;
  std::string hemisphere_reason;  // the same without "south, "
  // The zone named in FEASTEL.CAL or TZ that the system does not know, in
  // a problem line; the calendar then uses the system's own zone.
  std::optional<std::string> problem;
};

// Selects the board's zone in `system` (so that the clock reads today's
// date in it too) and describes it.
BoardZone SetUpBoardZone(TimeZone& system, const CalendarSettings& settings);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_BOARD_ZONE_H_
