// The local zone through localtime_r() and its tm_gmtoff, which follow TZ
// and the zone database for past and future dates alike.
#include <cstdlib>
#include <ctime>

#include "platform/failure.h"
#include "platform/local_zone.h"

namespace feastel {

int LocalUtcOffset(std::int64_t utc_seconds) {
  std::time_t time = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  return static_cast<int>(local.tm_gmtoff);
}

std::string LocalZoneName() {
  const char* tz = std::getenv("TZ");
  return tz != nullptr ? "TZ=" + std::string(tz)
                       : "the system's local time zone, TZ unset";
}

}  // namespace feastel
