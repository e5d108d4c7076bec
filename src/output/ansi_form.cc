// The ANSI bulletin: its opening line, which clears the caller's screen,
// followed by the escaped box that it shares with the RIP bulletin.
#include "output/ansi_form.h"

#include "output/bulletin_lines.h"
#include "output/escaped_body.h"

namespace feastel {

std::string AnsiForm(const BulletinBox& box, BoxVariant variant,
                     const LayoutPick& layout, std::string_view trailer_line) {
  const bool two_digit = variant == BoxVariant::kTwoDigit;
  std::string bulletin;
  AppendLine(bulletin,
             {two_digit ? "\x1b[40m\x1b[2J" : "\x1b[40m\x1b[2J\x1b[40m"});
  bulletin +=
      EscapedBody(box, layout, /*highlight_message=*/two_digit, trailer_line);
  return bulletin;
}

}  // namespace feastel
