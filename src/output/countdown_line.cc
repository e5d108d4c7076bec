// Builds the message row's text. The count is written as it comes, so the
// row is only 39 columns wide for the 1 to 99 days the calendar can give.
#include "output/countdown_line.h"

namespace feastel {

BoxVariant VariantForDays(int days) {
  return days >= 10 ? BoxVariant::kTwoDigit : BoxVariant::kOneDigit;
}

std::string CountdownLine(int days) {
  if (days == 1) return "             Tomorrow is         ";
  return "      There are only " + std::to_string(days) + " days until";
}

std::string_view MessagePad(BoxVariant variant) {
  return variant == BoxVariant::kTwoDigit ? "     " : "      ";
}

}  // namespace feastel
