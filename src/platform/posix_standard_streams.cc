// Standard streams on POSIX: already binary, a terminal when isatty() says
// so, drawn on with ECMA-48 sequences in the locale's character set.
#include <unistd.h>

#include "platform/standard_streams.h"
#include "platform/terminal_console.h"

namespace feastel {

void UseBinaryStandardStreams() {}

bool StandardOutputIsConsole() { return ::isatty(STDOUT_FILENO) != 0; }

std::unique_ptr<Console> OpenStandardConsole(OutputStream& out) {
  return std::make_unique<TerminalConsole>(out, LocaleIsUtf8());
}

void WriteToStandardError(std::string_view message) {
  [[maybe_unused]] auto ignored =
      ::write(STDERR_FILENO, message.data(), message.size());
}

}  // namespace feastel
