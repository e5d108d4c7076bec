// Tests for ASCII case folding and blanks: only A to Z fold, only spaces and
// tabs are blanks, and bytes beyond ASCII are never touched.
#include "platform/ascii_text.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(AsciiTextTest, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(AsciiLowered("NEWY.ANS"), "newy.ans");
  EXPECT_EQ(AsciiLowered("@[`{Zz"), "@[`{zz");
  EXPECT_EQ(AsciiLowered("\x8E\xC4\xDB"), "\x8E\xC4\xDB");  // CP437 letters
  EXPECT_TRUE(EqualIgnoringAsciiCase("Screens\\XMAS.ans", "SCREENS\\xmas.ANS"));
  EXPECT_FALSE(EqualIgnoringAsciiCase("\x8E", "\x84"));  // Ä and ä in CP437
  EXPECT_FALSE(EqualIgnoringAsciiCase("XMAS", "XMAS "));
  EXPECT_FALSE(EqualIgnoringAsciiCase("@", "`"));
}

TEST(AsciiTextTest, TrimsSpacesAndTabsOnly) {
  EXPECT_TRUE(IsBlank(' '));
  EXPECT_TRUE(IsBlank('\t'));
  EXPECT_FALSE(IsBlank('\r'));
  EXPECT_FALSE(IsBlank('\xFF'));  // a non-breaking space in CP437
  EXPECT_EQ(TrimmedBlanks(" \t zone = UTC\t "), "zone = UTC");
  EXPECT_EQ(TrimmedBlanks("\r\n"), "\r\n");
  EXPECT_EQ(TrimmedBlanks(" \t "), "");
}

}  // namespace
}  // namespace feastel
