// Tests for the box placement tables and for the independence of the two
// draws under the real generator.
#include "board/layout_pick.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "tests/support/test_support.h"

namespace feastel {
namespace {

TEST(LayoutPickTest, TablesAtTheirBoundaries) {
  const std::pair<double, int> line_feeds[] = {
      {0.0, 1},         {1.0 / 6 - 1e-9, 1}, {1.0 / 6, 2}, {2.0 / 6, 3},
      {0.5, 4},         {4.0 / 6, 1},        {5.0 / 6, 2}, {0.99, 2},
      {1.0 - 1e-12, 2},
  };
  for (auto [r1, count] : line_feeds) {
    EXPECT_EQ(LayoutFromDraws(r1, 0).blank_lines, std::string(count, '\n'))
        << r1;
  }
  const std::pair<double, int> columns[] = {
      {0.0, 16}, {0.2, 17}, {0.5, 18},  {0.6, 16},
      {0.7, 16}, {0.8, 17}, {0.99, 17}, {1.0 - 1e-12, 17},
  };
  for (auto [r2, column] : columns) {
    LayoutPick pick = LayoutFromDraws(0, r2);
    EXPECT_EQ(pick.box_column, column) << r2;
    EXPECT_EQ(pick.box_indent, std::string(column - 1, ' ')) << r2;
  }
}

TEST(LayoutPickTest, EachDrawFollowsItsOwnSeeding) {
  testing::FixedClock clock({2026, 12, 12}, 3600);
  testing::ScriptedRandom random({0.5, 0.5});
  LayoutPick pick = PickLayout(clock, random);
  EXPECT_EQ(pick.blank_lines, "\n\n\n\n");
  EXPECT_EQ(pick.box_column, 18);
}

// Over a whole day of seeds, every combination of the two tables comes up,
// in proportions close to the product of the tables' own.
TEST(LayoutPickTest, RealGeneratorGivesIndependentDraws) {
  std::map<std::pair<std::size_t, int>, int> seen;
  for (int second = 0; second < 86400; ++second) {
    testing::FixedClock clock({2026, 12, 12}, second);
    MixingRandom random;
    LayoutPick pick = PickLayout(clock, random);
    ++seen[{pick.blank_lines.size(), pick.box_column}];
  }
  ASSERT_EQ(seen.size(), 12u);
  const std::map<std::size_t, double> feeds = {
      {1, 1.0 / 3}, {2, 1.0 / 3}, {3, 1.0 / 6}, {4, 1.0 / 6}};
  const std::map<int, double> columns = {{16, 0.4}, {17, 0.4}, {18, 0.2}};
  for (const auto& [key, count] : seen) {
    double expected = 86400 * feeds.at(key.first) * columns.at(key.second);
    EXPECT_NEAR(count, expected, expected * 0.1)
        << key.first << " line feeds, column " << key.second;
  }
}

}  // namespace
}  // namespace feastel
