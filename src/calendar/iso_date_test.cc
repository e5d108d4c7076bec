// Tests for reading and writing YYYY-MM-DD dates: only real dates in the
// exact form are accepted.
#include "calendar/iso_date.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(IsoDateTest, AcceptsRealDatesOnly) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"2026-12-24", true},  {"1995-01-16", true},  {"2024-02-29", true},
      {"2000-02-29", true},  {"1900-02-29", false}, {"2026-02-29", false},
      {"2026-04-31", false}, {"2026-13-01", false}, {"2026-00-10", false},
      {"2026-12-00", false}, {"0000-01-01", false}, {"2026-1-05", false},
      {"26-12-24", false},   {"2026/12/24", false}, {"2026-12-24 ", false},
      {"2026-12-2x", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseIsoDate(c.text).has_value(), c.valid) << c.text;
  }
}

TEST(IsoDateTest, ReadsAndWritesTheSameText) {
  std::optional<LocalDate> date = ParseIsoDate("0995-03-07");
  ASSERT_TRUE(date.has_value());
  EXPECT_EQ(date->year, 995);
  EXPECT_EQ(date->month, 3);
  EXPECT_EQ(date->day, 7);
  EXPECT_EQ(FormatIsoDate(*date), "0995-03-07");
}

TEST(IsoDateTest, YearsAreFourDigits) {
  EXPECT_EQ(ParseIsoYear("2026"), 2026);
  EXPECT_EQ(ParseIsoYear("0001"), 1);
  EXPECT_FALSE(ParseIsoYear("0000"));
  EXPECT_FALSE(ParseIsoYear("26"));
  EXPECT_FALSE(ParseIsoYear("20266"));
  EXPECT_FALSE(ParseIsoYear("-026"));
}

TEST(IsoDateTest, FebruaryFollowsTheGregorianRule) {
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2026, 2), 28);
  EXPECT_EQ(DaysInMonth(2026, 12), 31);
  EXPECT_EQ(DaysInMonth(2026, 11), 30);
}

}  // namespace
}  // namespace feastel
