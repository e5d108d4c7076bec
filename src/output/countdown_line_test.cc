// The message row's text and layout variant for the counts the calendar
// gives, and the 39 columns they always fill together.
#include "output/countdown_line.h"

#include <gtest/gtest.h>

#include <string>

namespace feastel {
namespace {

struct LineCase {
  int days;
  std::string line;
  BoxVariant variant;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.days; }

class CountdownLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CountdownLineTest, TextAndVariant) {
  EXPECT_EQ(CountdownLine(GetParam().days), GetParam().line);
  EXPECT_EQ(VariantForDays(GetParam().days), GetParam().variant);
}

INSTANTIATE_TEST_SUITE_P(
    Days, CountdownLineTest,
    ::testing::Values(
        LineCase{1, "             Tomorrow is         ", BoxVariant::kOneDigit},
        LineCase{2, "      There are only 2 days until", BoxVariant::kOneDigit},
        LineCase{9, "      There are only 9 days until", BoxVariant::kOneDigit},
        LineCase{10, "      There are only 10 days until",
                 BoxVariant::kTwoDigit},
        LineCase{64, "      There are only 64 days until",
                 BoxVariant::kTwoDigit}),
    [](const auto& info) { return std::to_string(info.param.days); });

TEST(CountdownLineTest, WithItsPadFillsTheInteriorForEveryCount) {
  for (int days = 1; days <= 99; ++days) {
    EXPECT_EQ(
        CountdownLine(days).size() + MessagePad(VariantForDays(days)).size(),
        39u)
        << days;
  }
}

}  // namespace
}  // namespace feastel
