// Tests for the day's decision: the operator's pairs come before the
// built-in calendar, and the first matching pair wins.
#include "calendar/decide_day.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(DecideDayTest, OperatorHolidayWinsOverTheCalendar) {
  Config config;
  config.user_holidays[4] = {"MINE", "12-25"};
  config.user_holidays[7] = {"LATER", "12-25"};
  DateParts christmas = MakeDateParts({2026, 12, 25});
  EXPECT_EQ(DecideDay(config, CalendarFile{}, christmas), DayOutcome(HolidayToday{"MINE", ""}));
  EXPECT_EQ(DecideDay(Config{}, CalendarFile{}, christmas),
            DayOutcome(HolidayToday{"XMAS", ""}));
}

}  // namespace
}  // namespace feastel
