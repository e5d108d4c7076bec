// What the operator sees on the console on a countdown day: the box at a
// fixed place, the credit line and "Writing Output File", before any file.
#ifndef FEASTEL_OUTPUT_COUNTDOWN_STATUS_H_
#define FEASTEL_OUTPUT_COUNTDOWN_STATUS_H_

#include "output/bulletin_box.h"
#include "platform/console.h"

namespace feastel {

// Clears the console and draws the box in rows 4 to 13 from column 19 in
// bright white on light blue (its third row in two pieces), CreditText at
// row 14, column 23 in red, and "Writing Output File" at row 15, column 30
// in green, which stays the colour in force.
void ShowCountdownStatus(Console& console, const BulletinBox& box);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_COUNTDOWN_STATUS_H_
