// The box's rows, top to bottom: double-line borders in code page 437, the
// title, the empty third row, the message and the holiday's name.
#include "output/bulletin_box.h"

namespace feastel {
namespace {

constexpr char kDownRight = '\xD5';  // ╒
constexpr char kDownLeft = '\xB8';   // ╕
constexpr char kVertical = '\xB3';   // │
constexpr char kTeeRight = '\xC6';   // ╞
constexpr char kTeeLeft = '\xB5';    // ╡
constexpr char kUpRight = '\xD4';    // ╘
constexpr char kUpLeft = '\xBE';     // ╛
constexpr char kDoubleBar = '\xCD';  // ═
constexpr std::size_t kNameMargin = 11;
constexpr std::string_view kTitle = "Feastel v" FEASTEL_RELEASE;

std::string Fill(char glyph) { return std::string(kBoxInteriorWidth, glyph); }

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// `text` with blanks on both sides to the box's width, the extra one right.
std::string Centred(std::string_view text) {
  std::size_t left = (kBoxInteriorWidth - text.size()) / 2;
  return Blanks(left) + std::string(text) +
         Blanks(kBoxInteriorWidth - text.size() - left);
}

}  // namespace

std::string RowText(const BoxRow& row) {
  std::string text(1, row.left);
  text += row.interior;
  text += row.right;
  return text;
}

BulletinBox MakeBulletinBox(std::string_view countdown_line, BoxVariant variant,
                            std::string_view countdown_name) {
  std::string message(countdown_line);
  message += MessagePad(variant);
  std::string name = Blanks(kNameMargin);
  name += countdown_name;
  name += Blanks(kNameMargin);
  const BoxRow blank{kVertical, Blanks(kBoxInteriorWidth), kVertical};
  return {{
      {kDownRight, Fill(kDoubleBar), kDownLeft},  // top border
      {kVertical, Centred(kTitle), kVertical},
      blank,                                    // third row
      {kTeeRight, Fill(kDoubleBar), kTeeLeft},  // separator
      blank,
      {kVertical, message, kVertical},  // message row
      blank,
      {kVertical, name, kVertical, kNameMargin},  // name row
      blank,
      {kUpRight, Fill(kDoubleBar), kUpLeft},  // bottom border
  }};
}

std::string_view CreditText() {
  return "Daily bulletins by Feastel v" FEASTEL_RELEASE;
}

}  // namespace feastel
