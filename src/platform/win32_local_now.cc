// The local time on Windows through time() and localtime_s(), the C
// runtime's local time, which libfaketime can set from outside under Wine.
#include <ctime>

#include "platform/failure.h"
#include "platform/local_now.h"

namespace feastel {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_s(&local, &now) != 0) {
    throw RunFailure(kDeviceIoError, "cannot read the local time");
  }
  return local;
}

}  // namespace feastel
