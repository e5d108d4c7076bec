// The days of the board's own observances: each rule of FEASTEL.CAL made a
// date of a given year, within the years the observance holds.
#ifndef FEASTEL_ALMANAC_BOARD_DAYS_H_
#define FEASTEL_ALMANAC_BOARD_DAYS_H_

#include <optional>
#include <span>

#include "almanac/observance.h"
#include "calendar/board_observance.h"

namespace feastel {

// The day number of `observance` in `year`; nothing where the year lies
// outside its years, or the rule names no day that year (February 29 of a
// common year, a fifth weekday the month lacks).
std::optional<int> BoardDay(const BoardObservance& observance, int year);

// Appends the days of `board` in `year` to `out`, in the file's order.
void AddBoardObservances(int year, std::span<const BoardObservance> board,
                         Observances& out);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_BOARD_DAYS_H_
