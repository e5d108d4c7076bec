// Standard streams on POSIX: already binary; a terminal is drawn on with
// ECMA-48 sequences in the locale's character set.
#include <unistd.h>

#include "platform/standard_streams.h"
#include "platform/terminal_console.h"

namespace feastel {

void UseBinaryStandardStreams() {}

namespace {

class PosixConsole : public StandardConsole {
 public:
  explicit PosixConsole(OutputStream& out) : terminal_(out, LocaleIsUtf8()) {}
  void Clear() override { terminal_.Clear(); }
  void SetColour(int foreground, int background) override {
    terminal_.SetColour(foreground, background);
  }
  void SetCursor(int row, int column) override {
    terminal_.SetCursor(row, column);
  }
  void Print(std::string_view text) override { terminal_.Print(text); }
  void PrintLine(std::string_view text) override { terminal_.PrintLine(text); }
  void RestoreColours() override { terminal_.RestoreTerminalColours(); }

 private:
  TerminalConsole terminal_;
};

}  // namespace

std::unique_ptr<StandardConsole> OpenStandardConsole(OutputStream& out) {
  return std::make_unique<PosixConsole>(out);
}

void WriteToStandardError(std::string_view message) {
  [[maybe_unused]] auto ignored =
      ::write(STDERR_FILENO, message.data(), message.size());
}

}  // namespace feastel
