// The message row of the countdown box: its text for a number of days and
// the layout variant, one or two digits, that decides the padding after it.
#ifndef FEASTEL_OUTPUT_COUNTDOWN_LINE_H_
#define FEASTEL_OUTPUT_COUNTDOWN_LINE_H_

#include <string>
#include <string_view>

namespace feastel {

// kTwoDigit for 10 days or more, kOneDigit below (the "Tomorrow is" day
// included). The variant also picks the small differences between the
// forms of the bulletin.
enum class BoxVariant { kTwoDigit, kOneDigit };

BoxVariant VariantForDays(int days);

// "             Tomorrow is         " for 1 day, else "      There are only",
// the count with one leading blank, and " days until". 33 characters for 1
// to 9 days, 34 for 10 to 99.
std::string CountdownLine(int days);

// The blanks after CountdownLine that fill the row to 39 columns: 5 in
// kTwoDigit, 6 in kOneDigit.
std::string_view MessagePad(BoxVariant variant);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_COUNTDOWN_LINE_H_
