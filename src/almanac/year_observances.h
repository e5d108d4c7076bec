// Every holiday code that the rules place in one year, before precedence:
// the civil and daylight-saving days, the church days from Easter, the
// Jewish holidays, the full moons and the starts of the seasons.
#ifndef FEASTEL_ALMANAC_YEAR_OBSERVANCES_H_
#define FEASTEL_ALMANAC_YEAR_OBSERVANCES_H_

#include "almanac/observance.h"

namespace feastel {

// The observances of `year`, full moons and seasons dated in the zone of
// `offset`, in day order (codes of one day in no particular order).
Observances YearObservances(int year, const UtcOffset& offset);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_YEAR_OBSERVANCES_H_
