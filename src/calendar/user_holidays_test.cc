// Tests for matching the operator's date texts and the order of the pairs.
#include "calendar/user_holidays.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(UserHolidaysTest, DateTextsMatchByTheirTwoEnds) {
  const DateParts december_25 = MakeDateParts({2026, 12, 25});
  const DateParts december_12 = MakeDateParts({2026, 12, 12});
  const DateParts july_4 = MakeDateParts({1996, 7, 4});
  struct Case {
    const char* text;
    const DateParts& date;
    bool matches;
  };
  const Case cases[] = {
      {"12-25", december_25, true},   {"1225", december_25, true},
      {"12/25", december_25, true},   {"12.25", december_25, true},
      {"125", december_25, true},     {"12", december_12, true},
      {"12", december_25, false},     {" 12-25", december_25, false},
      {"12-25 ", december_25, false}, {"7-4", july_4, false},
      {"07-4", july_4, false},        {"7/04", july_4, false},
      {"07-04", july_4, true},        {"", december_25, false},
      {"1", december_25, false},      {"1-5", december_25, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTextMatches(c.text, c.date), c.matches)
        << '"' << c.text << "\" on " << c.date.month_text << "-"
        << c.date.day_text;
  }
}

TEST(UserHolidaysTest, FirstMatchingPairWinsWithItsCodeAsWritten) {
  Config config;
  config.user_holidays[1] = {"late", "12-25"};
  config.user_holidays[3] = {"Second", "1225"};
  config.user_holidays[0] = {"NOPE", "12-24"};
  auto holiday = MatchUserHolidays(config, MakeDateParts({2026, 12, 25}));
  ASSERT_TRUE(holiday.has_value());
  EXPECT_EQ(*holiday, (HolidayToday{"late", ""}));
  EXPECT_FALSE(MatchUserHolidays(config, MakeDateParts({2026, 12, 26})));
}

}  // namespace
}  // namespace feastel
