// Maps Windows errors to the FailureCode numbers the operator sees, the same
// number for the same kind of failure as on POSIX.
#include "platform/win32_failure.h"

#include <windows.h>

namespace feastel {

int FailureCodeForSystemErrno(int) { return kDeviceIoError; }

int FailureCodeForWindowsError(unsigned long error, FileAction action) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
      return kDiskFull;
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NO_UNICODE_TRANSLATION:
      return kBadFileName;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
      return kPermissionDenied;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_UNIT:
      return kDiskNotReady;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CANT_RESOLVE_FILENAME:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return kPathAccessError;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return action == FileAction::kRead ? kFileNotFound : kPathNotFound;
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
      return kPathNotFound;
    default:
      return kDeviceIoError;
  }
}

void ThrowWindowsError(unsigned long error, FileAction action,
                       const std::string& path) {
  char text[256] = {};
  DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text,
      nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                        text[length - 1] == ' ' || text[length - 1] == '.')) {
    --length;
  }
  std::string reason = length > 0 ? std::string(text, length)
                                  : "Windows error " + std::to_string(error);
  throw RunFailure(FailureCodeForWindowsError(error, action),
                   path + ": " + reason);
}

}  // namespace feastel
