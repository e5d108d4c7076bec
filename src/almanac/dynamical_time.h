// Astronomical instants: Julian Ephemeris Days in dynamical time, as the
// orbital series give them, turned into UTC seconds for the civil calendar.
#ifndef FEASTEL_ALMANAC_DYNAMICAL_TIME_H_
#define FEASTEL_ALMANAC_DYNAMICAL_TIME_H_

#include <cstdint>

namespace feastel {

// Seconds since 1970-01-01 00:00 UTC.
using UtcSeconds = std::int64_t;

// Dynamical time minus universal time, in seconds, for a year with its
// fraction (1900 to 2150; the outer formulas serve beyond).
double DeltaTSeconds(double year);

// The instant of Julian Ephemeris Day `jde`, to the nearest second.
UtcSeconds UtcOfJde(double jde);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_DYNAMICAL_TIME_H_
