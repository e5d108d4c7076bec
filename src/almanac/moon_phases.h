// The instants of full moon, from the mean lunation and the periodic terms
// of the true phase: each within two minutes of the true instant in 1900 to
// 2099, as astronomy_test holds them against the reference table.
#ifndef FEASTEL_ALMANAC_MOON_PHASES_H_
#define FEASTEL_ALMANAC_MOON_PHASES_H_

#include <vector>

#include "almanac/dynamical_time.h"

namespace feastel {

// The full moons in time order: every one of the Gregorian years
// `first_year` to `last_year`, and a few before and after them, so that a
// caller can take a span by local date in any zone.
std::vector<UtcSeconds> FullMoons(int first_year, int last_year);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_MOON_PHASES_H_
