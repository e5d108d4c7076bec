// Asks the terminal driver for the window size; a terminal that cannot say
// is taken as too small.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/console.h"
#include "platform/terminal_check.h"

namespace feastel {

bool TerminalShowsStatusScreen(int fd) {
  if (!::isatty(fd)) return false;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::string_view(term).empty() ||
      std::string_view(term) == "dumb") {
    return false;
  }
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return false;
  return size.ws_col >= kConsoleColumns && size.ws_row >= kConsoleRows;
}

}  // namespace feastel
