// The status screen on a holiday: two progress lines in green on black,
// drawn over the cleared screen without a box, and the day's codes between.
#ifndef FEASTEL_OUTPUT_HOLIDAY_STATUS_H_
#define FEASTEL_OUTPUT_HOLIDAY_STATUS_H_

#include "calendar/day_outcome.h"
#include "platform/console.h"

namespace feastel {

// Sets colour 2 on 0 and prints "Today is a Holiday!" at row 13 and
// "Writing Output File" at row 15, both from column 30, with the day's
// codes on the empty row 14 ("Codes: KING + FULL"), cut at column 80 so
// that nothing else moves. The colour stays.
void ShowHolidayStatus(Console& console, const HolidayToday& holiday);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_HOLIDAY_STATUS_H_
