// The local time through time() and localtime_r(), so that libfaketime,
// which works through the C library, can set the date from outside.
#include <ctime>

#include "platform/failure.h"
#include "platform/local_now.h"

namespace feastel {

std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    throw RunFailure(kDeviceIoError, "cannot read the local time");
  }
  return local;
}

}  // namespace feastel
