// Windows errors as the errno value of the same kind, so that one table
// (failure.cc) gives the FailureCode and the operator reads the same reason
// text as on POSIX.
#include "platform/win32_failure.h"

#include <windows.h>

#include <cerrno>

namespace feastel {

FailureCode FailureCodeForSystemErrno(int) { return kDeviceIoError; }

// Several Windows numbers fold onto one errno, so FailureCodeForErrno sees only the kind. Any
// number not listed, ERROR_CRC for one, falls to EIO and so to kDeviceIoError.
int ErrnoForWindowsError(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    // A path part that is not a directory where one is needed reads as ENOTDIR, which the tests
    // expect to give kPathNotFound for reading and writing alike.
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
      return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_NO_UNICODE_TRANSLATION:
      return EILSEQ;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD:
      return EPERM;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_NOT_READY:
      return ENXIO;
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_UNIT:
      return ENODEV;
    // A file another process holds open or locked is EBUSY, which gives kPathAccessError.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    default:
      return EIO;
  }
}

// The action matters only after the errno step: ERROR_FILE_NOT_FOUND becomes ENOENT, then
// kFileNotFound when reading and kPathNotFound when writing.
FailureCode FailureCodeForWindowsError(unsigned long error, FileAction action) {
  return FailureCodeForErrno(ErrnoForWindowsError(error), action);
}

void ThrowWindowsError(unsigned long error, FileAction action,
                       const std::string& path) {
  // ThrowErrno never returns, which keeps the [[noreturn]] promise.
  ThrowErrno(ErrnoForWindowsError(error), action, path);
}

}  // namespace feastel
