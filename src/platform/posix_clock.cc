// The system clock through time() and localtime_r(), so that libfaketime,
// which works through the C library, can set the date from outside.
#include <ctime>

#include "platform/clock.h"
#include "platform/failure.h"

namespace feastel {
namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    throw RunFailure(kDeviceIoError, "cannot read the local time");
  }
  return local;
}

}  // namespace

LocalDate SystemClock::Today() {
  std::tm local = LocalNow();
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int SystemClock::SecondsSinceMidnight() {
  std::tm local = LocalNow();
  int seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return seconds % 86400;  // a leap second, 23:59:60, wraps to 0
}

}  // namespace feastel
