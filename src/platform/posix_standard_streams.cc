// Standard streams on POSIX: already binary; a terminal is drawn on with
// ECMA-48 sequences in the locale's character set.
#include <unistd.h>

#include "platform/standard_streams.h"
#include "platform/terminal_console.h"
#include "platform/terminal_standard_console.h"

namespace feastel {

void UseBinaryStandardStreams() {}

std::unique_ptr<StandardConsole> OpenStandardConsole(OutputStream& out) {
  return std::make_unique<TerminalStandardConsole>(out, LocaleIsUtf8());
}

void WriteToStandardError(std::string_view message) {
  [[maybe_unused]] auto ignored =
      ::write(STDERR_FILENO, message.data(), message.size());
}

}  // namespace feastel
