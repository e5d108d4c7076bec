// The observances a board adds to the rules of the holiday codes: its own,
// from FEASTEL.CAL, and the country set that replaces the US civil days.
#ifndef FEASTEL_ALMANAC_OBSERVANCE_SETS_H_
#define FEASTEL_ALMANAC_OBSERVANCE_SETS_H_

#include <span>

#include "calendar/board_observance.h"
#include "calendar/country_set.h"

namespace feastel {

struct ObservanceSets {
  std::span<const BoardObservance> board;
  const CountrySet* country = nullptr;  // nothing: the US days
};

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_OBSERVANCE_SETS_H_
