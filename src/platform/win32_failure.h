// Windows error numbers (GetLastError) as FailureCode numbers, for the
// Win32 side of the platform layer.
#ifndef FEASTEL_PLATFORM_WIN32_FAILURE_H_
#define FEASTEL_PLATFORM_WIN32_FAILURE_H_

#include <string>

#include "platform/failure.h"

namespace feastel {

// The FailureCode for a Windows error number, kinds matched to their errno
// counterparts: a missing file or directory reads as "file not found" and
// writes as "path not found", access denied is permission denied, a full
// disk is a full disk.
int FailureCodeForWindowsError(unsigned long error, FileAction action);

// Throws the RunFailure for Windows error `error` on `path`.
[[noreturn]] void ThrowWindowsError(unsigned long error, FileAction action,
                                    const std::string& path);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_WIN32_FAILURE_H_
