// The zone an almanac dates its instants in: the zone's local time at any
// instant, and the hemisphere whose seasons the equinoxes begin.
#ifndef FEASTEL_ALMANAC_LOCAL_ZONE_H_
#define FEASTEL_ALMANAC_LOCAL_ZONE_H_

#include <functional>

#include "almanac/dynamical_time.h"
#include "calendar/calendar_settings.h"
#include "platform/time_zone.h"

namespace feastel {

struct LocalZone {
  std::function<ZoneState(UtcSeconds)> state;
  Hemisphere hemisphere = Hemisphere::kNorth;
};

// The zone that is always `seconds` east of UTC (CST6 is -21600), with no
// daylight saving.
LocalZone FixedZone(int seconds, Hemisphere hemisphere = Hemisphere::kNorth);

// The zone `zone` has in force, read at every instant asked for.
LocalZone ZoneOf(TimeZone& zone, Hemisphere hemisphere);

// The local day number (civil_date.h) of `instant` in `zone`.
int LocalDayOf(UtcSeconds instant, const LocalZone& zone);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_LOCAL_ZONE_H_
