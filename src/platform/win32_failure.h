// Windows error numbers (GetLastError) as FailureCode numbers, for the
// Win32 side of the platform layer.
#ifndef FEASTEL_PLATFORM_WIN32_FAILURE_H_
#define FEASTEL_PLATFORM_WIN32_FAILURE_H_

#include <string>

#include "platform/failure.h"

namespace feastel {

// The errno value of the same kind as a Windows error number: a missing file
// or directory is ENOENT, access denied EACCES, a full disk ENOSPC, a drive
// without its medium ENXIO; EIO for any other.
int ErrnoForWindowsError(unsigned long error);

// The FailureCode for a Windows error number, through its errno kind: a
// missing file reads as "file not found" and writes as "path not found".
FailureCode FailureCodeForWindowsError(unsigned long error, FileAction action);

// Throws the RunFailure for Windows error `error` on `path`.
[[noreturn]] void ThrowWindowsError(unsigned long error, FileAction action,
                                    const std::string& path);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_WIN32_FAILURE_H_
