// The RIP bulletin: RipScene, then the body shared with the ANSI form, with
// the single-line top border that marks a one-digit day.
#include "output/rip_form.h"

#include "output/bulletin_lines.h"
#include "output/escaped_body.h"

namespace feastel {
namespace {

// ╓, 39 × ─, ╖ in code page 437.
BoxRow SingleLineTopBorder() {
  return {'\xD6', std::string(kBoxInteriorWidth, '\xC4'), '\xB7'};
}

}  // namespace

const std::array<std::string_view, 6>& RipScene() {
  static constexpr std::array<std::string_view, 6> kScene = {
      "!|*|1K|S0107|B0K0GH87C|S010F|p040K7C0A7K0A080K0G|p040K0G0A08HI08H80G|"
      "S0108",
      "!|p04HI08H80GH87CHI7K|p04HI7KH87C0K7C0A7K|S0100|B0U0OGY74|c08|"
      "LH80GGY0O",
      "!|L0K0G0U0O|L0K7C0U74|LH87CGY74|LH87CHI7K|LH87CHI7K|c0F|LH87CHI7K",
      "!|1B00000200LC030F000F080700000F07000000|Y00000100|1U0B7RHJ8N0000<><>|"
      "c01|W0",
      "!|Y02000500|c04",
      "!|w05042D0U11|#|#|#",
  };
  return kScene;
}

std::string RipForm(const BulletinBox& box, BoxVariant variant,
                    const LayoutPick& layout, std::string_view trailer_line) {
  std::string bulletin;
  for (std::string_view line : RipScene()) AppendLine(bulletin, {line});
  BulletinBox framed = box;
  if (variant == BoxVariant::kOneDigit) {
    framed[kTopBorderRow] = SingleLineTopBorder();
  }
  bulletin +=
      EscapedBody(framed, layout, /*highlight_message=*/true, trailer_line);
  return bulletin;
}

}  // namespace feastel
