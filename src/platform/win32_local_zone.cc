// The local zone on Windows through the C runtime: localtime_s() and
// _mkgmtime() give the offset of local time from UTC at an instant. The
// runtime knows no instant before 1970, where this fails.
#include <windows.h>

#include <cstdlib>
#include <ctime>

#include "platform/failure.h"
#include "platform/local_zone.h"

namespace feastel {

int LocalUtcOffset(std::int64_t utc_seconds) {
  std::time_t time = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (utc_seconds < 0) {
    throw RunFailure(kDeviceIoError,
                     "Windows knows no local time before 1970; "
                     "ask for years from 1970 on");
  }
  if (localtime_s(&local, &time) != 0) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  std::time_t as_if_utc = _mkgmtime(&local);
  if (as_if_utc == static_cast<std::time_t>(-1)) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  return static_cast<int>(as_if_utc - time);
}

// TZ, which the C runtime obeys when it is set; else the zone chosen in
// Windows' settings, by its key name ("Eastern Standard Time").
std::string LocalZoneName() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
    return "TZ=" + std::string(tz);
  }
  DYNAMIC_TIME_ZONE_INFORMATION zone{};
  if (::GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID ||
      zone.TimeZoneKeyName[0] == L'\0') {
    return "the system's local time zone";
  }
  std::string name;
  for (const wchar_t* c = zone.TimeZoneKeyName; *c != L'\0'; ++c) {
    name += *c < 0x80 ? static_cast<char>(*c) : '?';
  }
  return "the Windows time zone " + name;
}

}  // namespace feastel
