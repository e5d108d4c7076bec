// Tests for the operator messages: their lines, where they stand on the
// screen and where the cursor ends.
#include "run/error_trap.h"

#include <gtest/gtest.h>

#include "platform/screen_model.h"

namespace feastel {
namespace {

TEST(ErrorTrapTest, MissingConfiguration) {
  ScreenModel screen;
  ErrorTrap(screen, kFileNotFound);
  EXPECT_EQ(screen.RowText(1), "Could not find FEASTEL.CFG");
  EXPECT_EQ(screen.RowText(2), "");
  EXPECT_EQ(screen.RowText(3),
            "Make sure FEASTEL.CFG is in the same directory as FEASTEL.EXE");
  EXPECT_EQ(screen.cursor_row(), 7);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(ErrorTrapTest, ShortConfiguration) {
  ScreenModel screen;
  ErrorTrap(screen, kReadPastEnd);
  EXPECT_EQ(screen.RowText(1), "");
  EXPECT_EQ(screen.RowText(2),
            "FEASTEL.CFG file is not correctly configured.  You don't have "
            "enough");
  EXPECT_EQ(screen.RowText(3),
            "lines in this file.  You may be using an old config file with a "
            "newer");
  EXPECT_EQ(screen.RowText(4), "version of Feastel.");
  EXPECT_EQ(screen.cursor_row(), 8);
}

// What was found and what to do follow the fixed message on a line of its
// own, below its blank lines, so that the message itself stays as it was.
TEST(ErrorTrapTest, ConfigurationMessagesEndWithWhatWasFound) {
  struct AdviceCase {
    FailureCode code;
    const char* detail;
    int row;
    const char* found;
    const char* remedy;
  };
  const AdviceCase cases[] = {
      {kFileNotFound, "no FEASTEL.CFG in /srv/bbs", 7,
       "No FEASTEL.CFG in /srv/bbs.",
       "Start feastel in the board's directory, where FEASTEL.CFG is."},
      {kReadPastEnd, "FEASTEL.CFG has 12 lines; 31 are needed", 8,
       "FEASTEL.CFG has 12 lines; 31 are needed.",
       "Add empty lines for the holidays you do not use."},
  };
  for (const AdviceCase& c : cases) {
    SCOPED_TRACE(c.code);
    ScreenModel screen;
    ErrorTrap(screen, c.code, c.detail);
    EXPECT_EQ(screen.RowText(c.row - 1), "");
    EXPECT_EQ(screen.RowText(c.row), c.found);
    EXPECT_EQ(screen.RowText(c.row + 1), c.remedy);
    EXPECT_EQ(screen.cursor_row(), c.row + 2);
  }
}

TEST(ErrorTrapTest, UndeterminedErrorFromTheCursorInTheColourInForce) {
  ScreenModel screen;
  screen.SetColour(2, 0);
  screen.SetCursor(16, 1);
  ErrorTrap(screen, kDiskFull);
  EXPECT_EQ(screen.RowText(16),
            "UNDETERMINED ERROR...  Check the documentation to be sure you "
            "installed");
  EXPECT_EQ(screen.RowText(17), "this program properly...");
  EXPECT_EQ(screen.RowText(18), "");
  EXPECT_EQ(screen.RowText(19),
            "If you cannot fix the problem yourself, call or write us.");
  // The code stands between blanks, so the row ends in a blank.
  EXPECT_EQ(screen.Text(20, 1, 30), "Tell us the error # was:  61  ");
  EXPECT_EQ(screen.At(20, 1).colour, (Colour{2, 0}));
  EXPECT_EQ(screen.cursor_row(), 21);
}

}  // namespace
}  // namespace feastel
