// The Windows side of the stop registry for the file layer, whose
// temporaries are named in UTF-16 already.
#ifndef FEASTEL_PLATFORM_WIN32_STOP_SIGNALS_H_
#define FEASTEL_PLATFORM_WIN32_STOP_SIGNALS_H_

#include <string>

namespace feastel {

// Holds `path` for deletion should the console stop the run; returns the
// slot to give back to ReleaseWidePath. Throws RunFailure kInternalError
// when every slot is taken.
int HoldWidePath(const std::wstring& path);
void ReleaseWidePath(int slot);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_WIN32_STOP_SIGNALS_H_
