// The twelve FEASTEL.CAL rows of one year, made from the rules of the codes:
// the holiday days after precedence, and the countdown spans cut by month.
#ifndef FEASTEL_ALMANAC_YEAR_ROWS_H_
#define FEASTEL_ALMANAC_YEAR_ROWS_H_

#include <span>
#include <vector>

#include "almanac/local_zone.h"
#include "almanac/observance_sets.h"
#include "calendar/file_row.h"

namespace feastel {

// The rows of `year` (1900 to 2099), January first, with full moons,
// seasons and clock changes dated in `zone`, and the board's own
// observances and its country set with their countdowns among the built-in
// ones (country_countdowns.h under a country set, else board_countdowns.h).
std::vector<FileRow> YearRows(int year, const LocalZone& zone,
                              const ObservanceSets& sets = {});

// The row of `month` (1 to 12) of `year` alone, as YearRows makes it.
FileRow MonthRow(int year, int month, const LocalZone& zone,
                 const ObservanceSets& sets = {});

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_YEAR_ROWS_H_
