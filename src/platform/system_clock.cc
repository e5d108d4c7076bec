// The system clock: today's date and the time of day from the local time of
// the C runtime, which libfaketime can set from outside.
#include "platform/clock.h"
#include "platform/local_now.h"

namespace feastel {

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
