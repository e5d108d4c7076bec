// The zone on Windows. With TZ set, the C runtime reads it (a rule such as
// "PST8PDT"; it knows no zone database names, so those are refused) and
// knows no instant before 1970. Without TZ, the zone chosen in Windows'
// settings, with the rules Windows keeps for each year.
#include <windows.h>

#include <cstdlib>
#include <ctime>

#include "platform/failure.h"
#include "platform/time_zone.h"
#include "platform/zone_text.h"

namespace feastel {
namespace {

// FILETIME counts 100-nanosecond ticks from 1601, so Unix seconds are shifted by this and scaled
// by 10,000,000.
constexpr std::int64_t kWindowsEpochSeconds = 11644473600;  // 1601 to 1970

// An empty TZ counts as unset, which is the state SelectSystemZone leaves.
std::optional<std::string> Tz() {
  const char* tz = std::getenv("TZ");
  if (tz == nullptr || *tz == '\0') return std::nullopt;
  return std::string(tz);
}

// Breaks the instant into local fields, then reads those fields back as if they were UTC; the
// difference is the offset. For example, with PST8PDT at 1767268800 the local fields say 04:00,
// and _mkgmtime gives 1767268800 - 28800, so the offset is -28800.
ZoneState RuntimeStateAt(std::int64_t utc_seconds) {
  if (utc_seconds < 0) {
    throw RunFailure(kDeviceIoError,
                     "with TZ set, Windows knows no local time before 1970, "
                     "which the rows of 1970 need; ask for years from 1971 "
                     "on, or leave TZ unset");
  }
  std::time_t time = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (localtime_s(&local, &time) != 0) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  std::time_t as_if_utc = _mkgmtime(&local);
  if (as_if_utc == static_cast<std::time_t>(-1)) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  return {static_cast<int>(as_if_utc - time), local.tm_isdst > 0};
}

// For example, 0 becomes 11644473600 × 10,000,000 ticks, which is 1970-01-01 00:00:00.
SYSTEMTIME SystemTimeOf(std::int64_t utc_seconds) {
  std::uint64_t ticks =
      static_cast<std::uint64_t>(utc_seconds + kWindowsEpochSeconds) * 10000000;
  FILETIME file_time{static_cast<DWORD>(ticks),
                     static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME system_time{};
  if (!::FileTimeToSystemTime(&file_time, &system_time)) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  return system_time;
}

// Integer division drops any sub-second ticks.
std::int64_t SecondsOf(const SYSTEMTIME& system_time) {
  FILETIME file_time{};
  if (!::SystemTimeToFileTime(&system_time, &file_time)) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  std::uint64_t ticks =
      (static_cast<std::uint64_t>(file_time.dwHighDateTime) << 32) |
      file_time.dwLowDateTime;
  return static_cast<std::int64_t>(ticks / 10000000) - kWindowsEpochSeconds;
}

// The settings' zone with the rules of the instant's year.
ZoneState WindowsStateAt(std::int64_t utc_seconds) {
  // The year is taken from the UTC date, and that year's rules are converted to local time.
  SYSTEMTIME utc = SystemTimeOf(utc_seconds);
  DYNAMIC_TIME_ZONE_INFORMATION dynamic{};
  TIME_ZONE_INFORMATION zone{};
  SYSTEMTIME local{};
  if (::GetDynamicTimeZoneInformation(&dynamic) == TIME_ZONE_ID_INVALID ||
      !::GetTimeZoneInformationForYear(utc.wYear, &dynamic, &zone) ||
      !::SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  // The local wall clock, read as seconds, minus the instant gives the offset.
  int offset = static_cast<int>(SecondsOf(local) - utc_seconds);
  // Bias is in minutes with UTC = local + bias, so the standard offset is -60 × (Bias +
  // StandardBias); for Eastern (Bias 300) that is -18000, and a summer offset of -14400 differs
  // from it, so the instant counts as daylight. A zone whose wMonth is 0 has no daylight time at
  // all.
  bool daylight =
      zone.DaylightDate.wMonth != 0 &&
      offset != -60 * static_cast<int>(zone.Bias + zone.StandardBias);
  return {offset, daylight};
}

// Returns an empty string when Windows cannot say; non-ASCII characters become '?'.
std::string WindowsZoneName() {
  DYNAMIC_TIME_ZONE_INFORMATION zone{};
  if (::GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return "";
  std::string name;
  for (const wchar_t* c = zone.TimeZoneKeyName; *c != L'\0'; ++c) {
    name += *c < 0x80 ? static_cast<char>(*c) : '?';
  }
  return name;
}

}  // namespace

// Only rule text reaches TZ; _tzset makes the runtime read the new value before the next
// conversion.
bool SystemTimeZone::Select(const std::string& name) {
  if (!IsZoneRuleText(name)) return false;
  _putenv_s("TZ", name.c_str());
  _tzset();
  return true;
}

// The empty value removes TZ, so Tz() reports it unset and StateAt turns to the Windows settings.
void SystemTimeZone::SelectSystemZone() {
  _putenv_s("TZ", "");
  _tzset();
}

ZoneIdentity SystemTimeZone::Identity() {
  ZoneIdentity identity;
  if (std::optional<std::string> tz = Tz()) {
    identity.name = *tz;
    identity.from_environment = true;
    identity.known = IsZoneRuleText(*tz);
  } else {
    identity.name = WindowsZoneName();
  }
  return identity;
}

// Windows keeps no place for its zones.
std::optional<double> SystemTimeZone::Latitude() { return std::nullopt; }

// TZ is read on each call, so a later Select or SelectSystemZone changes which source answers.
ZoneState SystemTimeZone::StateAt(std::int64_t utc_seconds) {
  return Tz() ? RuntimeStateAt(utc_seconds) : WindowsStateAt(utc_seconds);
}

}  // namespace feastel
