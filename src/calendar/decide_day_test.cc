// Tests for the day's decision: the operator's pairs come first, then the
// rows of FEASTEL.CAL, then the built-in rows of 1994 to 2005, then the
// computed rows, then the default rows; and a board without FEASTEL.CAL
// decides every day of 1994 to 2005 as it always has.
#include "calendar/decide_day.h"

#include <gtest/gtest.h>

#include "calendar/lookup_calendar.h"
#include "calendar/month_length.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

// Rules that reach 1900 to 2099 and count every day to Christmas, base 100.
class CountingRules : public RowRules {
 public:
  bool Reaches(int year) const override { return year >= 1900 && year <= 2099; }
  std::optional<FileRow> ComputedRow(int year, int month) const override {
    if (!Reaches(year)) return std::nullopt;
    return FileRow{year,
                   month,
                   {},
                   {{1,
                     DaysInMonth(year, month),
                     CountdownLabel::kChristmas,
                     100,
                     {},
                     {}}}};
  }
};

TEST(DecideDayTest, OperatorHolidayWinsOverTheCalendar) {
  Config config;
  config.user_holidays[4] = {"MINE", "12-25"};
  config.user_holidays[7] = {"LATER", "12-25"};
  DateParts christmas = MakeDateParts({2026, 12, 25});
  EXPECT_EQ(DecideDay(config, CalendarFile{}, CountingRules{}, christmas),
            DayOutcome(HolidayToday{"MINE", ""}));
  EXPECT_EQ(DecideDay(Config{}, CalendarFile{}, NoRowRules{}, christmas),
            DayOutcome(HolidayToday{"XMAS", ""}));
}

struct PrecedenceCase {
  LocalDate date;
  DayOutcome expected;
  const char* served_by;
};

TEST(DecideDayTest, PairThenFileThenBuiltInThenComputedThenDefault) {
  Config config;
  config.user_holidays[0] = {"MINE", "07-04"};
  LoadedCalendar calendar = ParseCalendarText(
      "2027-07  4 OWN, 5 PICNIC+FULL | 1-3 INDEPENDENCE 4, 6-31 LABOR 37\n");
  ASSERT_FALSE(calendar.problem);
  const PrecedenceCase cases[] = {
      {{2027, 7, 4}, HolidayToday{"MINE", ""}, "operator pair"},
      {{2027, 7, 5}, HolidayToday{"PICNIC", "FULL"}, "file"},
      {{2027, 7, 10}, Countdown{27, CountdownLabel::kLabor}, "file"},
      {{1999, 7, 10}, Countdown{58, CountdownLabel::kLabor}, "built-in 99"},
      {{2005, 5, 13}, HolidayToday{"FR13", ""}, "built-in 05"},
      {{1994, 1, 10}, Countdown{35, CountdownLabel::kValentines}, "default"},
      {{2099, 7, 10}, Countdown{90, CountdownLabel::kChristmas}, "computed"},
      {{1900, 1, 10}, Countdown{90, CountdownLabel::kChristmas}, "computed"},
      {{2026, 7, 10}, Countdown{90, CountdownLabel::kChristmas}, "computed"},
      {{2027, 8, 10}, Countdown{90, CountdownLabel::kChristmas}, "computed"},
      {{2199, 7, 10}, Countdown{58, CountdownLabel::kLabor}, "built-in 99"},
      {{2150, 7, 10}, Countdown{51, CountdownLabel::kHalloween}, "default"},
      {{1999, 7, 4}, HolidayToday{"MINE", ""}, "operator pair"},
  };
  for (const PrecedenceCase& c : cases) {
    EXPECT_EQ(DecideDay(config, calendar.file, CountingRules{},
                        MakeDateParts(c.date)),
              c.expected)
        << c.date.year << "-" << c.date.month << "-" << c.date.day << " by "
        << c.served_by;
  }
}

TEST(DecideDayTest, WithoutACalendarFileTheBuiltInYearsAreDecidedAsBefore) {
  testing::TempDir board;
  testing::ScopedChdir here(board.path());
  SystemFiles files;
  LoadedCalendar none = LoadBoardCalendar(files);
  ASSERT_FALSE(none.problem);
  Config config;
  config.user_holidays[2] = {"BDAY", "03-09"};
  for (int year = 1994; year <= 2005; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        DateParts date = MakeDateParts({year, month, day});
        DayOutcome before = (month == 3 && day == 9)
                                ? DayOutcome(HolidayToday{"BDAY", ""})
                                : LookupCalendar(date);
        ASSERT_EQ(DecideDay(config, none.file, CountingRules{}, date), before)
            << year << "-" << month << "-" << day;
      }
    }
  }
}

}  // namespace
}  // namespace feastel
