// Placeholder calendar rows until the full tables are entered: every month
// counts down to Christmas Day, and December has its own default row.
#include "calendar/calendar_row.h"

namespace feastel {
namespace {

using enum CountdownLabel;

constexpr CalendarRow kPlaceholder[] = {
    {kDefaultYear, {}, {{{1, 31, kChristmas, 99}}}},
};

constexpr CalendarRow kDecember[] = {
    {kDefaultYear,
     {{{24, "XMEV"}, {25, "XMAS"}, {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
};

}  // namespace

std::span<const CalendarRow> MonthRows(int month) {
  if (month == 12) return kDecember;
  return kPlaceholder;
}

}  // namespace feastel
