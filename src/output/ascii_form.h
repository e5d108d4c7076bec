// The countdown bulletin in plain text: the box indented by the layout's
// box_indent, the credit line under it and the trailer line; no escapes.
#ifndef FEASTEL_OUTPUT_ASCII_FORM_H_
#define FEASTEL_OUTPUT_ASCII_FORM_H_

#include <string>
#include <string_view>

#include "board/layout_pick.h"
#include "output/bulletin_box.h"

namespace feastel {

// The whole file's bytes. Box lines are `layout.box_indent` and one blank
// before the row, so the left border stands in column `layout.box_column` +
// 1; the credit line is `layout.box_indent` and five blanks.
std::string AsciiForm(const BulletinBox& box, const LayoutPick& layout,
                      std::string_view trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_ASCII_FORM_H_
