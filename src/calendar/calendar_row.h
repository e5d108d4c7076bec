// The built-in calendar as data: for each month a default row and rows for
// the two-digit years that have their own, each listing holiday days and
// countdown segments.
#ifndef FEASTEL_CALENDAR_CALENDAR_ROW_H_
#define FEASTEL_CALENDAR_CALENDAR_ROW_H_

#include <array>
#include <span>
#include <string_view>

#include "calendar/countdown_name.h"

namespace feastel {

// A holiday day of a row: `day` is HolidayToday with `code` and, where the
// day has one, `second_code`. Unused entries have day 0.
struct HolidayDay {
  constexpr HolidayDay() = default;
  constexpr HolidayDay(int day, std::string_view code,
                       std::string_view second_code = {})
      : day(day), code(code), second_code(second_code) {}

  int day = 0;
  std::string_view code;
  std::string_view second_code;
};

// Days first_day to last_day that are not holiday days of the same row are
// Countdown with base - day days to `label`. Unused entries have day 0.
struct CountdownSegment {
  int first_day = 0;
  int last_day = 0;
  CountdownLabel label = CountdownLabel::kChristmas;
  int base = 0;
};

inline constexpr int kDefaultYear = -1;
inline constexpr std::size_t kMaxHolidayDays = 10;
inline constexpr std::size_t kMaxSegments = 4;

// One month of one two-digit year, or of every year without a row of its
// own when `year` is kDefaultYear.
struct CalendarRow {
  int year = kDefaultYear;
  std::array<HolidayDay, kMaxHolidayDays> holidays{};
  std::array<CountdownSegment, kMaxSegments> segments{};
};

// The rows of `month` (1 to 12); the first is the month's default row.
std::span<const CalendarRow> MonthRows(int month);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_CALENDAR_ROW_H_
