// Each rule shape through the date arithmetic the built-in rules use.
#include "almanac/board_days.h"

#include "almanac/computus.h"
#include "almanac/weekday_rules.h"
#include "calendar/month_length.h"

namespace feastel {
namespace {

using Kind = DateRule::Kind;

std::optional<int> DayOf(const DateRule& rule, int year) {
  Weekday weekday = static_cast<Weekday>(rule.weekday);
  switch (rule.kind) {
    case Kind::kFixed:
      // February 29 in a common year finds a 28-day month and gives nothing.
      if (rule.day > DaysInMonth(year, rule.month)) return std::nullopt;
      return DayNumber({year, rule.month, rule.day});
    case Kind::kNthWeekday: {
      int day = NthWeekday(year, rule.month, weekday, rule.nth);
      // A fifth weekday that the month lacks spills into the next month and is rejected, as the
      // fifth Friday of February is in 2026 to 2028.
      if (DateOfDayNumber(day).month != rule.month) return std::nullopt;
      return day;
    }
    case Kind::kLastWeekday:
      return LastWeekday(year, rule.month, weekday);
    case Kind::kOnOrAfter: {
      int from = DayNumber({year, rule.month, rule.day});
      // Adding 7 before % keeps the step between 0 and 6; for a Friday on or after Saturday, July
      // 24, 2027, the step is 6 and the day is July 30.
      return from + (rule.weekday - WeekdayOf(from) + 7) % 7;
    }
    case Kind::kOnOrBefore: {
      int until = DayNumber({year, rule.month, rule.day});
      // Steps back 0 to 6 days to the named weekday; a date already on that weekday stays.
      return until - (WeekdayOf(until) - rule.weekday + 7) % 7;
    }
    case Kind::kEaster:
      // The offset can carry the day into the year before or after, which AddBoardObservances
      // allows for.
      return DayNumber(EasterSunday(year)) + rule.offset;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> BoardDay(const BoardObservance& observance, int year) {
  // Both year bounds are inclusive.
  if (year < observance.from_year || year > observance.to_year) {
    return std::nullopt;
  }
  return DayOf(observance.rule, year);
}

void AddBoardObservances(int year, std::span<const BoardObservance> board,
                         Observances& out) {
  for (const BoardObservance& observance : board) {
    // A rule far from Easter may move a day into the year before or after.
    for (int rule_year = year - 1; rule_year <= year + 1; ++rule_year) {
      std::optional<int> day = BoardDay(observance, rule_year);
      // Rule years on either side are tried, but only days dated in `year` are kept, so a day
      // moved across the year's edge is counted in the year it falls in.
      if (day && DateOfDayNumber(*day).year == year) {
        out.push_back({*day, observance.code});
      }
    }
  }
}

}  // namespace feastel
