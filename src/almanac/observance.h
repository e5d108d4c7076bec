// A holiday code on a day: what each date rule of the generator yields,
// before the precedence decides which codes a crowded day keeps.
#ifndef FEASTEL_ALMANAC_OBSERVANCE_H_
#define FEASTEL_ALMANAC_OBSERVANCE_H_

#include <functional>
#include <string_view>
#include <vector>

#include "almanac/civil_date.h"
#include "almanac/dynamical_time.h"

namespace feastel {

struct Observance {
  int day = 0;  // day number, civil_date.h
  std::string_view code;

  bool operator==(const Observance&) const = default;
};

using Observances = std::vector<Observance>;

// Seconds east of UTC in force at a UTC instant: the zone in which an
// astronomical instant becomes a local date.
using UtcOffset = std::function<int(UtcSeconds)>;

// The local day number of `instant` in the zone of `offset`.
int LocalDayOf(UtcSeconds instant, const UtcOffset& offset);

// The zone that is always `seconds` east of UTC (CST6 is -21600).
UtcOffset FixedUtcOffset(int seconds);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_OBSERVANCE_H_
