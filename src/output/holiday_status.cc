// The two holiday progress lines. The cursor is left at row 16, column 1,
// where the error trap's message begins if the bulletins then fail.
#include "output/holiday_status.h"

namespace feastel {

void ShowHolidayStatus(Console& console) {
  console.SetColour(2, 0);
  console.SetCursor(13, 30);
  console.PrintLine("Today is a Holiday!");
  console.SetCursor(15, 30);
  console.PrintLine("Writing Output File");
}

}  // namespace feastel
