// Tests for the year report's day notes: weekdays of dates across the
// calendar's years (checked against date(1)), and the observance words.
#include "preview/day_note.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(DayNoteTest, WeekdaysAcrossTheYears) {
  struct Case {
    LocalDate date;
    std::string_view weekday;
  };
  const Case cases[] = {
      {{1900, 1, 1}, "Monday"},     {{2000, 2, 29}, "Tuesday"},
      {{2099, 12, 31}, "Thursday"}, {{1969, 7, 20}, "Sunday"},
      {{2027, 12, 25}, "Saturday"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayName(c.date), c.weekday) << c.date.year;
  }
}

TEST(DayNoteTest, NotesNameTheBuiltInCodesOnly) {
  EXPECT_EQ(DayNote({2026, 1, 19}, HolidayToday{"KING", "FULL"}),
            "Monday, Martin Luther King Day and full moon");
  EXPECT_EQ(DayNote({2027, 12, 25}, HolidayToday{"XMAS", "HANU"}),
            "Saturday, Christmas Day and Hanukkah");
  EXPECT_EQ(DayNote({2027, 12, 25}, HolidayToday{"PICNIC", "FULL"}),
            "Saturday");
  BoardObservance annv, oct;
  ASSERT_FALSE(ParseObservance(
      "observe ANNV 09-15 countdown 30 \"our 30th birthday\"", annv));
  ASSERT_FALSE(ParseObservance("observe OCT 10-15", oct));
  std::vector<BoardObservance> board = {annv, oct};
  EXPECT_EQ(DayNote({2027, 9, 15}, HolidayToday{"ANNV", "FULL"}, board),
            "Wednesday, our 30th birthday and full moon");
  EXPECT_EQ(DayNote({2027, 10, 15}, HolidayToday{"OCT", ""}, board),
            "Friday, the board's own day");
  EXPECT_EQ(DayNote({2027, 12, 25}, Countdown{5, CountdownLabel::kNewYears}),
            "Saturday");
}

}  // namespace
}  // namespace feastel
