// The days on which the zone's clocks change for daylight saving, read from
// the zone's own rules (the tz database, or Windows' rules for each year):
//   DLSS  the local date on which the UTC offset rises for daylight saving
//   DLSF  the local date on which it falls back
// The direction comes from the offset, not from the daylight-saving flag
// (Europe/Dublin's flag is set in winter). A change between two standard
// times (Kiritimati in 1994, local mean time to standard time) or by more
// than two hours (Samoa crossing the date line) is no daylight saving; a
// zone without daylight saving has neither day. A change counts on the
// local date of the last second before it, so a change at 24:00 belongs to
// the day that ends there.
#ifndef FEASTEL_ALMANAC_CLOCK_CHANGES_H_
#define FEASTEL_ALMANAC_CLOCK_CHANGES_H_

#include "almanac/local_zone.h"
#include "almanac/observance.h"

namespace feastel {

// Appends the DLSS and DLSF days from day number `first_day` to `last_day`
// to `out`. Two changes less than a day apart count as the first alone.
void AddClockChanges(int first_day, int last_day, const LocalZone& zone,
                     Observances& out);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_CLOCK_CHANGES_H_
