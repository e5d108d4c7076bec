// The status screen on a holiday: two progress lines in green on black,
// drawn over the cleared screen without a box.
#ifndef FEASTEL_OUTPUT_HOLIDAY_STATUS_H_
#define FEASTEL_OUTPUT_HOLIDAY_STATUS_H_

#include "platform/console.h"

namespace feastel {

// Sets colour 2 on 0 and prints "Today is a Holiday!" at row 13 and
// "Writing Output File" at row 15, both from column 30. The colour stays.
void ShowHolidayStatus(Console& console);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_HOLIDAY_STATUS_H_
