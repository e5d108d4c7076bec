// The board's own countdowns among the built-in ones. Each observance with
// a countdown of N days counts down on the N days before it. A day shows
// the countdown to the nearest day whose countdown has started: the board's
// own where it is as near as the built-in one or nearer; of two of the
// board's own as near, the one written first in FEASTEL.CAL.
#ifndef FEASTEL_ALMANAC_BOARD_COUNTDOWNS_H_
#define FEASTEL_ALMANAC_BOARD_COUNTDOWNS_H_

#include <span>
#include <vector>

#include "almanac/countdown_spans.h"
#include "calendar/board_observance.h"

namespace feastel {

// The spans of `year` with the board's countdowns laid over `spans`, the
// built-in spans of that year, in day order.
std::vector<CountdownSpan> WithBoardCountdowns(
    int year, const std::vector<CountdownSpan>& spans,
    std::span<const BoardObservance> board);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_BOARD_COUNTDOWNS_H_
