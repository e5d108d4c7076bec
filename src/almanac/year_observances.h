// Every holiday code that the rules place in one year, before precedence:
// the civil days, the zone's clock changes, the church days from Easter,
// the Jewish holidays, the full moons and the starts of the seasons.
#ifndef FEASTEL_ALMANAC_YEAR_OBSERVANCES_H_
#define FEASTEL_ALMANAC_YEAR_OBSERVANCES_H_

#include <span>

#include "almanac/local_zone.h"
#include "almanac/observance.h"
#include "almanac/observance_sets.h"

namespace feastel {

// The observances of `year`, full moons, seasons and clock changes dated in
// `zone`, in day order (codes of one day in no particular order). SPRI,
// SUMM, AUTU and WINT name the zone's hemisphere's seasons: in the south
// SPRI is the September equinox, SUMM the December solstice, AUTU the
// March equinox and WINT the June solstice.
// The board's own observances join them, then the country set's in place of
// the US civil days (see AddSharedCivilObservances); their codes point into
// `sets`. On a day, the board's codes come first, then the set's, then the
// rest, as they are gathered.
Observances YearObservances(int year, const LocalZone& zone,
                            const ObservanceSets& sets = {});

// The same with the clock changes of `month` alone, which is all that a
// month's row needs of them and spares reading the zone a year long.
Observances YearObservances(int year, const LocalZone& zone, int month,
                            const ObservanceSets& sets = {});

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_YEAR_OBSERVANCES_H_
