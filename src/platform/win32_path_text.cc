// Conversion of paths between OEM code page bytes and UTF-16, refusing what
// does not convert exactly rather than guessing a look-alike character.
#include "platform/win32_path_text.h"

#include <windows.h>

#include <cerrno>

#include "platform/failure.h"
#include "platform/win32_failure.h"

namespace feastel {
namespace {

// The longest file or directory name of NTFS, FAT32 and exFAT.
constexpr std::size_t kLongestName = 255;

}  // namespace

// Converts in two passes: the first call, with no buffer, measures the UTF-16 length, and the
// second fills a string of exactly that size; MB_ERR_INVALID_CHARS makes a byte with no meaning in
// the OEM code page fail the call rather than turn into a substitute.
std::wstring WidePath(const std::string& path) {
  // The wide path is handed to Windows as a NUL-terminated string, so an embedded NUL would
  // silently cut the path short.
  if (path.find('\0') != std::string::npos) {
    throw RunFailure(kBadFileName, "file name holds a NUL byte");
  }
  // A zero-length input would make the measuring call fail and be reported as a Windows error, so
  // an empty path returns early.
  if (path.empty()) return std::wstring();
  int size = static_cast<int>(path.size());
  int length = ::MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS,
                                     path.data(), size, nullptr, 0);
  if (length <= 0) ThrowWindowsError(::GetLastError(), FileAction::kRead, path);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS, path.data(), size,
                        wide.data(), length);
  // Counts UTF-16 units since the last separator; for example "BBS\" followed by 256 characters
  // throws on the 256th.
  std::size_t component = 0;
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
    component = c == L'\\' ? 0 : component + 1;
    if (component > kLongestName)
      ThrowErrno(ENAMETOOLONG, FileAction::kRead, path);
  }
  return wide;
}

// Mirrors WidePath's two passes; WC_NO_BEST_FIT_CHARS together with `lossy` reports a character
// with no OEM byte instead of mapping it to a look-alike.
std::string OemPath(const std::wstring& path) {
  if (path.empty()) return std::string();
  int size = static_cast<int>(path.size());
  BOOL lossy = FALSE;
  int length =
      ::WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, path.data(), size,
                            nullptr, 0, nullptr, &lossy);
  // When measuring fails, the buffer stays empty so that the single check below throws for both
  // failures.
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    ::WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, path.data(), size,
                          bytes.data(), length, nullptr, &lossy);
  }
  if (length <= 0 || lossy) {
    throw RunFailure(kBadFileName,
                     "a file name has no form in the OEM code page");
  }
  return bytes;
}

}  // namespace feastel
