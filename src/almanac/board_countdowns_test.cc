// The board's observances among the built-in days: which codes a shared day
// keeps and in what order, and which countdown a day shows when several
// have started.
#include "almanac/board_countdowns.h"

#include <gtest/gtest.h>

#include "almanac/computed_rows.h"
#include "tests/support/observance_days.h"

namespace feastel {
namespace {

using enum CountdownLabel;

using testing::ExpectDays;
using testing::ExpectedDay;
using testing::ObservanceLines;

// In 2027 Labor Day is Monday, September 6, and the full moons of
// September 15 (23:03 UTC) and October 15 (13:47 UTC) fall on those dates
// in UTC-5.
TEST(BoardCountdownsTest, NearestStartedCountdownAndTheBoardsCodesFirst) {
  ComputedRows rules(
      FixedZone(-5 * 3600),
      ObservanceLines({"observe ANNV 09-15 countdown 30 \"our 30th birthday\"",
                       "observe TIE 09-06 countdown 10 \"Tie Day\"",
                       "observe SAME 09-15 countdown 5 \"Second\"",
                       "observe OCT 10-15",
                       "observe JAN 01-10 countdown 20 \"January\""}));
  const std::string kAnnv = "our 30th birthday";
  const std::string kTie = "     Tie Day     ";
  const std::string kJan = "     January     ";
  const ExpectedDay days[] = {
      {{2027, 8, 16}, Countdown{21, kLabor}, "Labor Day nearer"},
      {{2027, 8, 26}, Countdown{11, kLabor}, "Tie Day not started"},
      {{2027, 8, 27}, Countdown{10, kChristmas, kTie}, "as near: the board's"},
      {{2027, 9, 5}, Countdown{1, kChristmas, kTie}, "as near: the board's"},
      {{2027, 9, 6}, HolidayToday{"TIE", "LABO"}, "the board's code first"},
      {{2027, 9, 7}, Countdown{8, kChristmas, kAnnv}, "nearer than Halloween"},
      {{2027, 9, 10}, Countdown{5, kChristmas, kAnnv}, "first in the file"},
      {{2027, 9, 15}, HolidayToday{"ANNV", "SAME"}, "two codes, FULL left out"},
      {{2027, 9, 16}, Countdown{45, kHalloween}, "the built-in goes on"},
      {{2027, 10, 15}, HolidayToday{"OCT", "FULL"}, "FULL never first"},
      {{2027, 12, 20}, Countdown{5, kChristmas}, "Christmas nearer"},
      {{2027, 12, 30}, Countdown{2, kNewYears}, "New Year nearer"},
      {{2028, 1, 2}, Countdown{8, kChristmas, kJan}, "nearer than Valentine's"},
      {{2028, 1, 10}, HolidayToday{"JAN", ""}, "the day itself"},
      {{2028, 1, 13}, Countdown{32, kValentines}, "after it, the built-in"},
  };
  ExpectDays(rules, days);
}

TEST(BoardCountdownsTest, WithoutCountdownsTheSpansStayAsTheyAre) {
  std::vector<CountdownSpan> spans = {{1, 10, kValentines, 11, nullptr},
                                      {12, 20, kStPatricks, 21, nullptr}};
  std::vector<BoardObservance> board = ObservanceLines({"observe OCT 10-15"});
  EXPECT_EQ(WithBoardCountdowns(1970, spans, board), spans);
}

}  // namespace
}  // namespace feastel
