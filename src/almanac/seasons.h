// The instants of the equinoxes and solstices, from the mean seasons and
// the periodic terms of the sun's apparent longitude: each within two
// minutes of the true instant in 1900 to 2099, as astronomy_test holds them.
#ifndef FEASTEL_ALMANAC_SEASONS_H_
#define FEASTEL_ALMANAC_SEASONS_H_

#include "almanac/dynamical_time.h"

namespace feastel {

enum class Season {
  kMarchEquinox,
  kJuneSolstice,
  kSeptemberEquinox,
  kDecemberSolstice
};

// The instant of `season` in Gregorian year `year` (1000 to 3000).
UtcSeconds SeasonStart(int year, Season season);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_SEASONS_H_
