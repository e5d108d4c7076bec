// Tests for today's date as the calendar sees it: numbers and texts.
#include "calendar/date_parts.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(DatePartsTest, TwoDigitYearAndZeroPaddedTexts) {
  DateParts parts = MakeDateParts({1996, 7, 4});
  EXPECT_EQ(parts.month_text, "07");
  EXPECT_EQ(parts.day_text, "04");
  EXPECT_EQ(parts.year_text, "96");
  EXPECT_EQ(parts.month, 7);
  EXPECT_EQ(parts.day, 4);
  EXPECT_EQ(parts.year, 96);
  EXPECT_EQ(MakeDateParts({2096, 7, 4}).year, 96);
  EXPECT_EQ(MakeDateParts({2000, 1, 1}).year_text, "00");
}

}  // namespace
}  // namespace feastel
