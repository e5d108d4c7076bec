// The local zone on Windows through the C runtime: localtime_s() and
// _mkgmtime() give the offset of local time from UTC at an instant. The
// runtime knows no instant before 1970, where this fails.
#include <cstdlib>
#include <ctime>

#include "platform/failure.h"
#include "platform/local_zone.h"

namespace feastel {

int LocalUtcOffset(std::int64_t utc_seconds) {
  std::time_t time = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (utc_seconds < 0 || localtime_s(&local, &time) != 0) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  std::time_t as_if_utc = _mkgmtime(&local);
  if (as_if_utc == static_cast<std::time_t>(-1)) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  return static_cast<int>(as_if_utc - time);
}

std::string LocalZoneName() {
  const char* tz = std::getenv("TZ");
  return tz != nullptr ? "TZ=" + std::string(tz) : "local time";
}

}  // namespace feastel
