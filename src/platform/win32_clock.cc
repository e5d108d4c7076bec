// The system clock on Windows through time() and localtime_s(), the C
// runtime's local time, which libfaketime can set from outside under Wine.
#include <ctime>

#include "platform/clock.h"
#include "platform/failure.h"

namespace feastel {
namespace {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_s(&local, &now) != 0) {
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
  return seconds % 86400;  // a leap second counts as the day's last
}

}  // namespace feastel
