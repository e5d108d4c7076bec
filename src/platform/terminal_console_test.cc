// Tests for the terminal console's colour mapping and glyph conversion.
#include "platform/terminal_console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/cp437.h"

namespace feastel {
namespace {

TEST(TerminalConsoleTest, PcPaletteMapsToAnsiColourNumbers) {
  EXPECT_EQ(ColourSequence(7, 0), "\x1b[0;37;40m");
  EXPECT_EQ(ColourSequence(2, 0), "\x1b[0;32;40m");    // green stays green
  EXPECT_EQ(ColourSequence(4, 0), "\x1b[0;31;40m");    // PC red is ANSI 1
  EXPECT_EQ(ColourSequence(1, 6), "\x1b[0;34;43m");    // blue on brown
  EXPECT_EQ(ColourSequence(15, 9), "\x1b[0;97;104m");  // bright on bright blue
}

TEST(TerminalConsoleTest, BoxGlyphsAsUnicode) {
  EXPECT_EQ(Cp437ToUtf8("\xd5\xcd\xb8\xb3\xc6\xb5\xd4\xbe"), "╒═╕│╞╡╘╛");
  EXPECT_EQ(Cp437ToUtf8("\xd6\xc4\xb7 Done!"), "╓─╖ Done!");
}

// What the console sends for a cursor move and one box glyph.
std::string TerminalBytes(bool utf8) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  {
    OutputStream out(fds[1]);
    TerminalConsole console(out, utf8);
    console.SetCursor(16, 37);
    console.PrintLine("\xb3");
  }
  ::close(fds[1]);
  char buffer[64] = {};
  ssize_t got = ::read(fds[0], buffer, sizeof buffer);
  ::close(fds[0]);
  return std::string(buffer, got < 0 ? 0 : got);
}

TEST(TerminalConsoleTest, ConvertsGlyphsOnlyForAUtf8Terminal) {
  EXPECT_EQ(TerminalBytes(true), "\x1b[16;37H│\r\n");
  EXPECT_EQ(TerminalBytes(false), "\x1b[16;37H\xb3\r\n");
}

}  // namespace
}  // namespace feastel
