// A console window is the terminal on Windows: GetConsoleMode() accepts its
// handle, and its screen buffer says how large it is. A file, a pipe or the
// null device is not one.
#include <io.h>
#include <windows.h>

#include "platform/console.h"
#include "platform/terminal_check.h"

namespace feastel {

bool TerminalShowsStatusScreen(int fd) {
  intptr_t os_handle = ::_get_osfhandle(fd);
  if (os_handle == -1) return false;
  HANDLE handle = reinterpret_cast<HANDLE>(os_handle);
  DWORD mode = 0;
  if (!::GetConsoleMode(handle, &mode)) return false;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!::GetConsoleScreenBufferInfo(handle, &info)) return false;
  return info.dwSize.X >= kConsoleColumns && info.dwSize.Y >= kConsoleRows;
}

}  // namespace feastel
