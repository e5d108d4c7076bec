// The console on a real terminal: ECMA-48 control sequences on standard
// output, with the PC palette mapped to the terminal's colour numbers.
#ifndef FEASTEL_PLATFORM_TERMINAL_CONSOLE_H_
#define FEASTEL_PLATFORM_TERMINAL_CONSOLE_H_

#include "platform/console.h"
#include "platform/output_stream.h"

namespace feastel {

class TerminalConsole : public Console {
 public:
  // `utf8` says whether the terminal's character set is UTF-8; if not, box
  // glyphs are sent as their raw code page 437 bytes.
  TerminalConsole(OutputStream& out, bool utf8) : out_(out), utf8_(utf8) {}

  void Clear() override;
  void SetColour(int foreground, int background) override;
  void SetCursor(int row, int column) override;
  void Print(std::string_view text) override;
  void PrintLine(std::string_view text) override;

 private:
  OutputStream& out_;
  bool utf8_;
};

// The ECMA-48 "select graphic rendition" sequence for a PC palette pair.
std::string ColourSequence(int foreground, int background);

// Whether the locale's character set (LC_ALL, LC_CTYPE or LANG) is UTF-8.
bool LocaleIsUtf8();

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TERMINAL_CONSOLE_H_
