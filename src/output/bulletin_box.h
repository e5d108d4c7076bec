// The countdown box that every rendering draws, held once as data (ten rows
// of left glyph, 39-column interior, right glyph), and the credit line.
#ifndef FEASTEL_OUTPUT_BULLETIN_BOX_H_
#define FEASTEL_OUTPUT_BULLETIN_BOX_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "output/countdown_line.h"

namespace feastel {

inline constexpr int kBoxRowCount = 10;
inline constexpr std::size_t kBoxInteriorWidth = 39;

// Rows that some renderings treat on their own, counted from 0.
inline constexpr int kTopBorderRow = 0;
inline constexpr int kThirdRow = 2;
inline constexpr int kMessageRow = 5;

// One row of the box; glyphs are code page 437 bytes.
struct BoxRow {
  char left = ' ';
  std::string interior;  // kBoxInteriorWidth columns
  char right = ' ';
  // Where the row's text begins inside the interior. The ANSI and RIP forms
  // switch colour there; it is 0 on every row but the name row.
  std::size_t text_at = 0;
};

using BulletinBox = std::array<BoxRow, kBoxRowCount>;

// The row as one 41-column text: left glyph, interior, right glyph.
std::string RowText(const BoxRow& row);

// The box for a countdown: `countdown_line` and the variant's MessagePad in
// the message row, the 17-character `countdown_name` in the name row.
BulletinBox MakeBulletinBox(std::string_view countdown_line, BoxVariant variant,
                            std::string_view countdown_name);

// The credit line under the box, the same 32 characters in every rendering.
std::string_view CreditText();

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_BULLETIN_BOX_H_
