// Where the countdown box stands in today's bulletins: 1 to 4 line feeds
// above it and 16 to 18 columns to its left, drawn once per run.
#ifndef FEASTEL_BOARD_LAYOUT_PICK_H_
#define FEASTEL_BOARD_LAYOUT_PICK_H_

#include <string>

#include "platform/clock.h"
#include "platform/random.h"

namespace feastel {

struct LayoutPick {
  std::string blank_lines;  // 1 to 4 line-feed bytes
  int box_column = 16;      // columns the ANSI and RIP forms skip: 16 to 18
  std::string box_indent;   // box_column - 1 spaces, for the plain-text form
};

// The pick for two draws, each uniform on [0, 1).
LayoutPick LayoutFromDraws(double r1, double r2);

// Seeds from the time of day before each of the two draws.
LayoutPick PickLayout(Clock& clock, Random& random);

}  // namespace feastel

#endif  // FEASTEL_BOARD_LAYOUT_PICK_H_
