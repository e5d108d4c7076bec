// The local time zone as the C library knows it (from TZ or the system's
// setting): its offset from UTC at any instant, and how it was named.
#ifndef FEASTEL_PLATFORM_LOCAL_ZONE_H_
#define FEASTEL_PLATFORM_LOCAL_ZONE_H_

#include <cstdint>
#include <string>

namespace feastel {

// Seconds east of UTC in local time at `utc_seconds` (seconds since
// 1970-01-01 00:00 UTC). Throws RunFailure where the C library cannot tell.
int LocalUtcOffset(std::int64_t utc_seconds);

// "TZ=<value>" where the environment sets TZ, else "the system's local time
// zone, TZ unset".
std::string LocalZoneName();

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_LOCAL_ZONE_H_
