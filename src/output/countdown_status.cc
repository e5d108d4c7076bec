// The countdown status screen. The box does not move with the run's layout:
// only the bulletin files do.
#include "output/countdown_status.h"

#include <string>

namespace feastel {
namespace {

constexpr int kBoxTop = 4;
constexpr int kBoxLeft = 19;

}  // namespace

void ShowCountdownStatus(Console& console, const BulletinBox& box) {
  console.Clear();
  console.SetColour(15, 9);
  for (int i = 0; i < kBoxRowCount; ++i) {
    console.SetCursor(kBoxTop + i, kBoxLeft);
    if (i == kThirdRow) {
      console.PrintLine(std::string(1, box[i].left));
    } else {
      console.PrintLine(RowText(box[i]));
    }
  }
  // The rest of the third row, after its left border.
  const BoxRow& third = box[kThirdRow];
  console.SetCursor(kBoxTop + kThirdRow, kBoxLeft + 1);
  console.PrintLine(third.interior + third.right);

  console.SetCursor(14, 23);
  console.SetColour(4, 0);
  console.PrintLine(CreditText());
  console.SetColour(2, 0);
  console.SetCursor(15, 30);
  console.PrintLine("Writing Output File");
}

}  // namespace feastel
