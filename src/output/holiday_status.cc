// The two holiday progress lines and the codes between them. The cursor is
// left at row 16, column 1, where the error trap's message begins if the
// bulletins then fail.
#include "output/holiday_status.h"

#include <string>

namespace feastel {
namespace {

constexpr int kStatusColumn = 30;

std::string CodesText(const HolidayToday& holiday) {
  std::string text =
      holiday.second_code.empty()
          ? "Code: " + holiday.code
          : "Codes: " + holiday.code + " + " + holiday.second_code;
  // An operator's code may be long: the row ends at the screen's edge.
  const std::size_t room = kConsoleColumns - (kStatusColumn - 1);
  if (text.size() > room) text.resize(room);
  return text;
}

}  // namespace

void ShowHolidayStatus(Console& console, const HolidayToday& holiday) {
  console.SetColour(2, 0);
  console.SetCursor(13, kStatusColumn);
  console.PrintLine("Today is a Holiday!");
  console.SetCursor(14, kStatusColumn);
  console.Print(CodesText(holiday));
  console.SetCursor(15, kStatusColumn);
  console.PrintLine("Writing Output File");
}

}  // namespace feastel
