// The finish of every successful run: "Done!" in the colour the run left in
// force, the colours put back, and the problems of the run listed below.
#include "output/common_finish.h"

#include <gtest/gtest.h>

#include "platform/screen_model.h"

namespace feastel {
namespace {

struct InForce {
  const char* name;
  Colour colour;
};

void PrintTo(const InForce& c, std::ostream* os) { *os << c.name; }

class CommonFinishColourTest : public ::testing::TestWithParam<InForce> {};

TEST_P(CommonFinishColourTest, ShowsDoneInTheColourInForceThenResets) {
  ScreenModel screen;
  const Colour in_force = GetParam().colour;
  screen.SetColour(in_force.foreground, in_force.background);
  CommonFinish(screen, {});
  EXPECT_EQ(screen.RowText(16), std::string(36, ' ') + "Done!");
  for (int column = 37; column <= 41; ++column) {
    EXPECT_EQ(screen.At(16, column).colour, in_force) << column;
  }
  EXPECT_EQ(screen.colour(), (Colour{7, 0}));
  EXPECT_EQ(screen.cursor_row(), 17);
  EXPECT_EQ(screen.cursor_column(), 1);
  for (int row = 1; row <= kConsoleRows; ++row) {
    if (row == 16) continue;
    EXPECT_EQ(screen.RowText(row), "") << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, CommonFinishColourTest,
                         ::testing::Values(InForce{"Green", {2, 0}},
                                           InForce{"Grey", {7, 0}},
                                           InForce{"WhiteOnBlue", {15, 9}}),
                         [](const auto& info) { return info.param.name; });

TEST(CommonFinishTest, ListsProblemsBelowDoneInGrey) {
  ScreenModel screen;
  screen.SetColour(2, 0);
  CommonFinish(screen,
               {"Missing SCREENS\\XMAS.ANS", "Missing SCREENS\\XMAS.RIP"});
  EXPECT_EQ(screen.RowText(17), "Missing SCREENS\\XMAS.ANS");
  EXPECT_EQ(screen.RowText(18), "Missing SCREENS\\XMAS.RIP");
  EXPECT_EQ(screen.At(17, 1).colour, (Colour{7, 0}));
  EXPECT_EQ(screen.cursor_row(), 19);
  EXPECT_EQ(screen.cursor_column(), 1);
}

}  // namespace
}  // namespace feastel
