// The errno values that only POSIX systems have, as FailureCode numbers;
// the values every C library shares are in failure.cc.
#include <cerrno>

#include "platform/failure.h"

namespace feastel {

FailureCode FailureCodeForSystemErrno(int error) {
  switch (error) {
    case EDQUOT:
      return kDiskFull;
    case ENOMEDIUM:
      return kDiskNotReady;
    default:
      return kDeviceIoError;
  }
}

}  // namespace feastel
