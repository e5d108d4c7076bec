// Local dates of instants: the zone's offset at the instant, added before the
// day is cut at midnight, so that a full moon at 03:00 UTC falls on the day
// before in the Americas.
#include "almanac/local_zone.h"

namespace feastel {

LocalZone FixedZone(int seconds, Hemisphere hemisphere) {
  return {[seconds](UtcSeconds) {
            return ZoneState{seconds, false};
          },
          hemisphere};
}

LocalZone ZoneOf(TimeZone& zone, Hemisphere hemisphere) {
  return {[&zone](UtcSeconds instant) { return zone.StateAt(instant); },
          hemisphere};
}

int LocalDayOf(UtcSeconds instant, const LocalZone& zone) {
  UtcSeconds local = instant + zone.state(instant).offset;
  UtcSeconds day = local / 86400 - (local % 86400 < 0 ? 1 : 0);
  return static_cast<int>(day);
}

}  // namespace feastel
