// Checks that every calendar row keeps the rules the lookup relies on, and
// that every date of every two-digit year gets a sound outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/built_in_codes.h"
#include "calendar/calendar_row.h"
#include "calendar/date_parts.h"
#include "calendar/lookup_calendar.h"

namespace feastel {
namespace {

// February counts to the 29th in every year.
constexpr std::array<int, 12> kMonthLength = {31, 29, 31, 30, 31, 30,
                                              31, 31, 30, 31, 30, 31};

// Rows follow the years 94 to 99, then 00 to 05.
int YearOrder(int year) { return (year + 6) % 100; }

bool IsHolidayDay(const CalendarRow& row, int day) {
  return std::any_of(row.holidays.begin(), row.holidays.end(),
                     [day](const HolidayDay& h) { return h.day == day; });
}

int SegmentsHolding(const CalendarRow& row, int day) {
  return static_cast<int>(std::count_if(
      row.segments.begin(), row.segments.end(), [day](const auto& s) {
        return s.first_day <= day && day <= s.last_day;
      }));
}

void CheckYears(std::span<const CalendarRow> rows) {
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().year, kDefaultYear);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    int year = rows[i].year;
    EXPECT_TRUE((year >= 94 && year <= 99) || (year >= 0 && year <= 5))
        << "year " << year;
    if (i > 1) {
      EXPECT_LT(YearOrder(rows[i - 1].year), YearOrder(year));
    }
  }
}

void CheckHolidays(const CalendarRow& row, int length) {
  int previous = 0;
  for (const HolidayDay& h : row.holidays) {
    if (h.day == 0) {
      EXPECT_TRUE(h.code.empty() && h.second_code.empty());
      previous = length + 1;  // nothing may follow an unused entry
      continue;
    }
    EXPECT_GT(h.day, previous) << "holiday days out of order or repeated";
    EXPECT_LE(h.day, length);
    EXPECT_TRUE(IsBuiltInCode(h.code)) << "day " << h.day << ": " << h.code;
    EXPECT_TRUE(h.second_code.empty() || IsBuiltInCode(h.second_code))
        << "day " << h.day << ": " << h.second_code;
    previous = h.day;
  }
}

void CheckSegments(const CalendarRow& row, int length) {
  int previous_last = 0;
  for (const CountdownSegment& s : row.segments) {
    if (s.first_day == 0) {
      EXPECT_EQ(s.last_day, 0);
      previous_last = length + 1;  // nothing may follow an unused entry
      continue;
    }
    EXPECT_GT(s.first_day, previous_last) << "segments overlap or disorder";
    EXPECT_LE(s.first_day, s.last_day);
    EXPECT_LE(s.last_day, length);
    EXPECT_GT(s.base, s.last_day) << "segment from " << s.first_day;
    previous_last = s.last_day;
  }
}

void CheckDays(const CalendarRow& row, int length) {
  for (int day = 1; day <= length; ++day) {
    if (IsHolidayDay(row, day)) continue;
    EXPECT_EQ(SegmentsHolding(row, day), 1) << "day " << day;
    for (const CountdownSegment& s : row.segments) {
      if (s.first_day <= day && day <= s.last_day) {
        EXPECT_GE(s.base - day, 1) << "day " << day;
        EXPECT_LE(s.base - day, 64) << "day " << day;
      }
    }
  }
}

TEST(CalendarDataTest, EveryRowCoversItsMonthOnce) {
  for (int month = 1; month <= 12; ++month) {
    std::span<const CalendarRow> rows = MonthRows(month);
    SCOPED_TRACE("month " + std::to_string(month));
    CheckYears(rows);
    for (const CalendarRow& row : rows) {
      SCOPED_TRACE("year " + std::to_string(row.year));
      int length = kMonthLength[month - 1];
      CheckHolidays(row, length);
      CheckSegments(row, length);
      CheckDays(row, length);
    }
  }
}

void CheckOutcome(const DayOutcome& outcome) {
  if (const auto* holiday = std::get_if<HolidayToday>(&outcome)) {
    EXPECT_TRUE(IsBuiltInCode(holiday->code)) << holiday->code;
    EXPECT_TRUE(holiday->second_code.empty() ||
                IsBuiltInCode(holiday->second_code))
        << holiday->second_code;
  } else {
    int days = std::get<Countdown>(outcome).days;
    EXPECT_GE(days, 1);
    EXPECT_LE(days, 64);
  }
}

TEST(CalendarDataTest, EveryDateOfEveryTwoDigitYearHasAnOutcome) {
  for (int year = 0; year <= 99; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kMonthLength[month - 1]; ++day) {
        SCOPED_TRACE(std::to_string(month) + "-" + std::to_string(day) + "-" +
                     std::to_string(year));
        DayOutcome outcome =
            LookupCalendar(MakeDateParts({2000 + year, month, day}));
        CheckOutcome(outcome);
        EXPECT_EQ(LookupCalendar(MakeDateParts({1900 + year, month, day})),
                  outcome);
      }
    }
  }
}

}  // namespace
}  // namespace feastel
