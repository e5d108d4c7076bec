// Local dates of instants: the zone's offset at the instant, added before the
// day is cut at midnight, so that a full moon at 03:00 UTC falls on the day
// before in the Americas.
#include "almanac/observance.h"

namespace feastel {

int LocalDayOf(UtcSeconds instant, const UtcOffset& offset) {
  UtcSeconds local = instant + offset(instant);
  UtcSeconds day = local / 86400 - (local % 86400 < 0 ? 1 : 0);
  return static_cast<int>(day);
}

UtcOffset FixedUtcOffset(int seconds) {
  return [seconds](UtcSeconds) { return seconds; };
}

}  // namespace feastel
