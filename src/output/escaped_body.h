// What the ANSI and RIP forms share after their own opening lines: the box
// in colour escapes at the run's column, the credit line and the closing.
#ifndef FEASTEL_OUTPUT_ESCAPED_BODY_H_
#define FEASTEL_OUTPUT_ESCAPED_BODY_H_

#include <string>
#include <string_view>

#include "board/layout_pick.h"
#include "output/bulletin_box.h"

namespace feastel {

// The lines from `layout.blank_lines` to the trailer line. Each box line
// begins with the ColumnPrefix of `layout.box_column` and the credit line
// with that of `layout.box_column` + 4. With `highlight_message` the message
// row sets bold yellow before its text; without it the text keeps the
// rendition of the left border.
std::string EscapedBody(const BulletinBox& box, const LayoutPick& layout,
                        bool highlight_message, std::string_view trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_ESCAPED_BODY_H_
