// Lays the countdowns out day by day, lets the board's own take the days
// where they are nearer, and joins the days back into spans.
#include "almanac/board_countdowns.h"

#include <algorithm>

#include "almanac/board_days.h"

namespace feastel {
namespace {

// The count a day shows; target 0 where none.
using DayCount = CountdownSpan;

void LayOwn(const BoardObservance& observance, int target, int first,
            std::vector<DayCount>& days) {
  int start = std::max(target - observance.countdown_days, first);
  int end = std::min(target - 1, first + static_cast<int>(days.size()) - 1);
  for (int day = start; day <= end; ++day) {
    DayCount& count = days[static_cast<std::size_t>(day - first)];
    bool nearer =
        count.target == 0 ||
        (count.own == nullptr ? target <= count.target : target < count.target);
    // The label stands unused beside an own countdown, as in a row read
    // back from FEASTEL.CAL.
    if (nearer) {
      count = {day, day, CountdownLabel::kChristmas, target, &observance};
    }
  }
}

}  // namespace

std::vector<CountdownSpan> WithBoardCountdowns(
    int year, const std::vector<CountdownSpan>& spans,
    std::span<const BoardObservance> board) {
  bool any = std::any_of(
      board.begin(), board.end(),
      [](const BoardObservance& o) { return o.countdown_days > 0; });
  if (!any) return spans;
  int first = DayNumber({year, 1, 1});
  int last = DayNumber({year, 12, 31});
  std::vector<DayCount> days(static_cast<std::size_t>(last - first + 1));
  for (const CountdownSpan& span : spans) {
    for (int day = std::max(span.first, first);
         day <= std::min(span.last, last); ++day) {
      days[static_cast<std::size_t>(day - first)] = span;
    }
  }
  for (const BoardObservance& observance : board) {
    if (observance.countdown_days == 0) continue;
    for (int rule_year = year; rule_year <= year + 1; ++rule_year) {
      if (std::optional<int> target = BoardDay(observance, rule_year)) {
        LayOwn(observance, *target, first, days);
      }
    }
  }
  std::vector<CountdownSpan> joined;
  for (int day = first; day <= last; ++day) {
    const DayCount& count = days[static_cast<std::size_t>(day - first)];
    if (count.target == 0) continue;
    AppendCountdownDay(joined, day, count.label, count.target, count.own);
  }
  return joined;
}

}  // namespace feastel
