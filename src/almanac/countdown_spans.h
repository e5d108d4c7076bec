// The countdowns of a year, as the built-in year rows count them: each span
// of days counts to one holiday, and the spans follow one another.
//
//   VALENTINES    January 2 to February 13
//   STPATRICKS    February 15 to March 16
//   EASTER        March 18 to the eve of Easter
//   MOTHERS       the March days after Easter, where Easter is in March
//   TAXDAY        the April days after Easter and before the 15th
//   ARMAGEDDON    in 2000 only, from the day after Easter to May 4
//   MOTHERS, MEMORIAL, FATHERS, INDEPENDENCE (to July 3)
//                 each from the day after the holiday before it; a holiday
//                 the year does not have (Mother's Day before 1914, Father's
//                 Day before 1910) is passed over
//   LABOR         July 5 to the eve of Labor Day
//   HALLOWEEN     the day after Labor Day to October 30
//   THANKSGIVING  November 1 to its eve
//   CHRISTMAS     the day after Thanksgiving to December 24
//   NEWYEARS      December 26 to December 31
// Holiday days inside a span are holidays, not countdown days.
#ifndef FEASTEL_ALMANAC_COUNTDOWN_SPANS_H_
#define FEASTEL_ALMANAC_COUNTDOWN_SPANS_H_

#include <vector>

#include "almanac/observance.h"
#include "calendar/board_observance.h"
#include "calendar/countdown_name.h"

namespace feastel {

// Days first to last (day numbers) count to `target`: target - day days.
struct CountdownSpan {
  int first = 0;
  int last = 0;
  CountdownLabel label = CountdownLabel::kChristmas;
  int target = 0;
  // The board's observance counted to instead of `label`'s holiday.
  const BoardObservance* own = nullptr;

  bool operator==(const CountdownSpan&) const = default;
};

// Counts `day` down to `target` under `label` (or `own`'s name) at the end
// of `spans`: the last span grows where it ends the day before with the same
// count, else a span of the one day begins.
void AppendCountdownDay(std::vector<CountdownSpan>& spans, int day,
                        CountdownLabel label, int target,
                        const BoardObservance* own);

// The spans of `year` in day order, from the year's observances (which must
// hold its EAST, MEMO, LABO and THAN days).
std::vector<CountdownSpan> CountdownSpans(int year,
                                          const Observances& observances);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_COUNTDOWN_SPANS_H_
