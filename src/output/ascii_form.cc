// The plain-text bulletin, for callers without ANSI: the same box as the
// other forms, in the same column, drawn with blanks instead of escapes.
#include "output/ascii_form.h"

#include "output/bulletin_lines.h"

namespace feastel {

std::string AsciiForm(const BulletinBox& box, const LayoutPick& layout,
                      std::string_view trailer_line) {
  std::string bulletin;
  AppendLine(bulletin, {layout.blank_lines});
  for (const BoxRow& row : box) {
    AppendLine(bulletin, {layout.box_indent, " ", RowText(row)});
  }
  AppendLine(bulletin, {layout.box_indent, "     ", CreditText()});
  AppendClosingLines(bulletin, trailer_line);
  return bulletin;
}

}  // namespace feastel
