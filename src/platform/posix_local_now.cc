// The local time through time() and localtime_r(), so that libfaketime,
// which works through the C library, can set the date from outside.
#include <cstdint>
#include <ctime>

#include "platform/failure.h"
#include "platform/local_now.h"
#include "platform/posix_tz_file.h"

namespace feastel {
namespace {

// UTC from the seconds since 1970, by arithmetic alone: glibc's gmtime_r()
// reads TZ too. Days to a civil date after H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms" (days_from_civil's inverse, civil_from_days).
std::tm UtcWithoutTheCLibrary(std::time_t now) {
  std::int64_t seconds = now;
  std::int64_t days = seconds / 86400;
  std::int64_t of_day = seconds % 86400;
  if (of_day < 0) {
    of_day += 86400;
    --days;
  }
  std::int64_t z = days + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  std::tm utc{};
  utc.tm_year = static_cast<int>(year - 1900);
  utc.tm_mon = static_cast<int>(month - 1);
  utc.tm_mday = static_cast<int>(day);
  utc.tm_hour = static_cast<int>(of_day / 3600);
  utc.tm_min = static_cast<int>(of_day / 60 % 60);
  utc.tm_sec = static_cast<int>(of_day % 60);
  utc.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01: Thu
  return utc;
}

}  // namespace

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // A TZ naming a FIFO or device would hold the C library: until the zone
  // is set up (which refuses such a TZ as unknown), the time is UTC's.
  if (TzNamesIrregularFile()) return UtcWithoutTheCLibrary(now);
  if (localtime_r(&now, &local) == nullptr) {
    throw RunFailure(kDeviceIoError, "cannot read the local time");
  }
  return local;
}

}  // namespace feastel
