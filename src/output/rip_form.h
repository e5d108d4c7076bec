// The countdown bulletin for RIPscrip terminals: a fixed graphics scene that
// opens a text window, then the box in ANSI colour inside that window.
#ifndef FEASTEL_OUTPUT_RIP_FORM_H_
#define FEASTEL_OUTPUT_RIP_FORM_H_

#include <array>
#include <string>
#include <string_view>

#include "board/layout_pick.h"
#include "output/bulletin_box.h"
#include "output/countdown_line.h"

namespace feastel {

// The six RIPscrip command lines that open every RIP bulletin: a bevelled
// panel, a button, font and colour settings, and a text window.
const std::array<std::string_view, 6>& RipScene();

// The whole file's bytes. In kOneDigit the top border is drawn with single
// horizontal lines; the message row always sets its own bold yellow.
std::string RipForm(const BulletinBox& box, BoxVariant variant,
                    const LayoutPick& layout, std::string_view trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_RIP_FORM_H_
