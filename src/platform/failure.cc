// Maps operating-system errors to the FailureCode numbers the operator sees.
// One number per kind, so the message names what went wrong.
#include "platform/failure.h"

#include <cerrno>
#include <cstring>

namespace feastel {

FailureCode FailureCodeForErrno(int error, FileAction action) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
      return kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return kBadFileName;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return kPermissionDenied;
    case ENXIO:
    case ENODEV:
      return kDiskNotReady;
    case EISDIR:
    case EBUSY:
    case ELOOP:
    case EEXIST:
      return kPathAccessError;
    case ENOENT:
      return action == FileAction::kRead ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    default:
      return FailureCodeForSystemErrno(error);
  }
}

void ThrowErrno(int error, FileAction action, const std::string& path) {
  throw RunFailure(FailureCodeForErrno(error, action),
                   path + ": " + std::strerror(error));
}

}  // namespace feastel
