// The local time now, broken down by the C runtime: localtime_r() on POSIX,
// localtime_s() on Windows. The system clock is built on it.
#ifndef FEASTEL_PLATFORM_LOCAL_NOW_H_
#define FEASTEL_PLATFORM_LOCAL_NOW_H_

#include <ctime>

namespace feastel {

// Throws RunFailure kDeviceIoError when the local time cannot be read.
std::tm LocalNow();

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_LOCAL_NOW_H_
