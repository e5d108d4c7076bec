// The standard console drawn with ECMA-48 sequences, as a POSIX terminal and
// a Windows console with virtual-terminal processing both take them.
#ifndef FEASTEL_PLATFORM_TERMINAL_STANDARD_CONSOLE_H_
#define FEASTEL_PLATFORM_TERMINAL_STANDARD_CONSOLE_H_

#include <string_view>

#include "platform/output_stream.h"
#include "platform/standard_streams.h"
#include "platform/terminal_console.h"

namespace feastel {

class TerminalStandardConsole : public StandardConsole {
 public:
  // `utf8`: box glyphs are converted from code page 437 for the terminal.
  TerminalStandardConsole(OutputStream& out, bool utf8)
      : terminal_(out, utf8) {}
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

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TERMINAL_STANDARD_CONSOLE_H_
