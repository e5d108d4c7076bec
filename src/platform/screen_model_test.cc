// Tests for the in-memory screen: colours per cell, line ends, wrapping
// and scrolling on the last row.
#include "platform/screen_model.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(ScreenModelTest, PrintsInTheColourInForceAndMovesTheCursor) {
  ScreenModel screen;
  screen.SetColour(15, 9);
  screen.SetCursor(4, 19);
  screen.Print("\xd5\xcd");
  EXPECT_EQ(screen.Text(4, 19, 2), "\xd5\xcd");
  EXPECT_EQ(screen.At(4, 19).colour, (Colour{15, 9}));
  EXPECT_EQ(screen.At(4, 21).colour, (Colour{7, 0}));
  EXPECT_EQ(screen.cursor_column(), 21);
  screen.PrintLine("!");
  EXPECT_EQ(screen.cursor_row(), 5);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(ScreenModelTest, ClearKeepsColoursAndHomesTheCursor) {
  ScreenModel screen;
  screen.SetColour(2, 0);
  screen.PrintLine("text");
  screen.Clear();
  EXPECT_EQ(screen.RowText(1), "");
  EXPECT_EQ(screen.colour(), (Colour{2, 0}));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(ScreenModelTest, WrapsAtColumn80AndScrollsOnTheLastRow) {
  ScreenModel screen;
  screen.SetCursor(24, 1);
  screen.Print(std::string(80, 'a') + "b");
  EXPECT_EQ(screen.RowText(25), "b");
  screen.SetCursor(1, 1);
  screen.PrintLine("top");
  screen.SetCursor(25, 1);
  screen.PrintLine("bottom");
  EXPECT_EQ(screen.RowText(24), "bottom");
  EXPECT_EQ(screen.RowText(25), "");
  EXPECT_EQ(screen.RowText(1), "");  // "top" has scrolled away
  EXPECT_EQ(screen.cursor_row(), 25);
}

}  // namespace
}  // namespace feastel
