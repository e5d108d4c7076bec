// The countdown bulletin for ANSI terminals: a screen clear, then the box
// in colour at the run's place, the credit line and the trailer line.
#ifndef FEASTEL_OUTPUT_ANSI_FORM_H_
#define FEASTEL_OUTPUT_ANSI_FORM_H_

#include <string>
#include <string_view>

#include "board/layout_pick.h"
#include "output/bulletin_box.h"
#include "output/countdown_line.h"

namespace feastel {

// The whole file's bytes. In kOneDigit the opening line carries a second
// black background and the message row keeps the border's rendition.
std::string AnsiForm(const BulletinBox& box, BoxVariant variant,
                     const LayoutPick& layout, std::string_view trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_ANSI_FORM_H_
