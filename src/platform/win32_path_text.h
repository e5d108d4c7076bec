// Paths between the program's bytes and Windows' UTF-16. The bytes of a
// path are text in the OEM code page, as FEASTEL.CFG was written on the
// board's console (code page 437 on a DOS-era board).
#ifndef FEASTEL_PLATFORM_WIN32_PATH_TEXT_H_
#define FEASTEL_PLATFORM_WIN32_PATH_TEXT_H_

#include <string>

namespace feastel {

// The path in UTF-16 with every slash made a backslash. Throws the
// RunFailure for a bad file name on a NUL byte or bytes that are not text in
// the OEM code page.
std::wstring WidePath(const std::string& path);

// The UTF-16 path as OEM code page bytes; a bad file name if some character
// has no byte there.
std::string OemPath(const std::wstring& path);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_WIN32_PATH_TEXT_H_
