// Tests for the terminal console's colour mapping and glyph conversion.
#include "platform/terminal_console.h"

#include <gtest/gtest.h>

#include <cstdio>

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
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return "no temporary file";
  {
    OutputStream out(fileno(file));
    TerminalConsole console(out, utf8);
    console.SetCursor(16, 37);
    console.PrintLine("\xb3");
  }
  std::rewind(file);
  char buffer[64] = {};
  std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  return std::string(buffer, got);
}

TEST(TerminalConsoleTest, ConvertsGlyphsOnlyForAUtf8Terminal) {
  EXPECT_EQ(TerminalBytes(true), "\x1b[16;37H│\r\n");
  EXPECT_EQ(TerminalBytes(false), "\x1b[16;37H\xb3\r\n");
}

}  // namespace
}  // namespace feastel
