// The two placement tables. One and two line feeds come up twice as often
// as three and four; column 18 half as often as 16 or 17.
#include "board/layout_pick.h"

#include <algorithm>

namespace feastel {
namespace {

constexpr int kLineFeedsByDraw[6] = {1, 2, 3, 4, 1, 2};
constexpr int kBoxColumnByDraw[5] = {16, 17, 18, 16, 17};

// floor(r * n), kept inside the table for any r in [0, 1).
int Slot(double r, int n) {
  return std::clamp(static_cast<int>(r * n), 0, n - 1);
}

}  // namespace

LayoutPick LayoutFromDraws(double r1, double r2) {
  LayoutPick pick;
  pick.blank_lines.assign(kLineFeedsByDraw[Slot(r1, 6)], '\n');
  pick.box_column = kBoxColumnByDraw[Slot(r2, 5)];
  pick.box_indent.assign(pick.box_column - 1, ' ');
  return pick;
}

LayoutPick PickLayout(Clock& clock, Random& random) {
  random.Seed(clock.SecondsSinceMidnight());
  double r1 = random.Draw();
  random.Seed(clock.SecondsSinceMidnight());
  double r2 = random.Draw();
  return LayoutFromDraws(r1, r2);
}

}  // namespace feastel
