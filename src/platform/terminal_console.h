// The console on a real terminal: ECMA-48 control sequences on standard
// output, with the PC palette mapped to the terminal's colour numbers.
#ifndef FEASTEL_PLATFORM_TERMINAL_CONSOLE_H_
#define FEASTEL_PLATFORM_TERMINAL_CONSOLE_H_

#include "platform/console.h"
#include "platform/output_stream.h"

namespace feastel {

class TerminalConsole : public Console {
 public:
  // `utf8` says whether the terminal's character set is UTF-8: texts are
  // then sent as the glyphs of code page 437, control bytes included. If
  // not, box glyphs are sent as their raw code page 437 bytes and every
  // byte a terminal could take as a control (C0, DEL, C1) as "?".
  TerminalConsole(OutputStream& out, bool utf8) : out_(out), utf8_(utf8) {}

  void Clear() override;
  void SetColour(int foreground, int background) override;
  void SetCursor(int row, int column) override;
  void Print(std::string_view text) override;
  void PrintLine(std::string_view text) override;

  // Hands the terminal back in its own default colours (SGR 0), below
  // whatever the run left on the screen.
  void RestoreTerminalColours();

 private:
  OutputStream& out_;
  bool utf8_;
};

// `text` with every byte that a terminal of an 8-bit character set could
// take as a control (0x00 to 0x1F, 0x7F, 0x80 to 0x9F) replaced by "?".
std::string WithoutControls(std::string_view text);

// The ECMA-48 "select graphic rendition" sequence for a PC palette pair.
std::string ColourSequence(int foreground, int background);

// Whether the locale's character set (LC_ALL, LC_CTYPE or LANG) is UTF-8.
bool LocaleIsUtf8();

// Whether plain lines may hold UTF-8: yes unless the locale names another
// character set (LANG=C, LC_ALL=en_US.ISO-8859-1); with no locale set at
// all (cron, Windows) they are UTF-8.
bool PlainLinesInUtf8();

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TERMINAL_CONSOLE_H_
