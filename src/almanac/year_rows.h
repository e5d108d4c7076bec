// The twelve FEASTEL.CAL rows of one year, made from the rules of the codes:
// the holiday days after precedence, and the countdown spans cut by month.
#ifndef FEASTEL_ALMANAC_YEAR_ROWS_H_
#define FEASTEL_ALMANAC_YEAR_ROWS_H_

#include <vector>

#include "almanac/observance.h"
#include "calendar/file_row.h"

namespace feastel {

// The rows of `year` (1900 to 2099), January first, with full moons and
// seasons dated in the zone of `offset`.
std::vector<FileRow> YearRows(int year, const UtcOffset& offset);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_YEAR_ROWS_H_
