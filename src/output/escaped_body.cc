// The colour escapes of the box, row by row: bold yellow borders on blue,
// a bold cyan title, a bold white name, then back to a black background.
#include "output/escaped_body.h"

#include <array>

#include "output/bulletin_lines.h"
#include "output/column_prefix.h"

namespace feastel {
namespace {

constexpr std::string_view kBlue = "\x1b[44m";
constexpr std::string_view kBorder = "\x1b[1;33;44m";  // bold yellow on blue
constexpr std::string_view kTitle = "\x1b[1;36;44m";   // bold cyan on blue
constexpr std::string_view kMessage = "\x1b[1;33m";    // bold yellow
constexpr std::string_view kName = "\x1b[1;37m";       // bold white
constexpr std::string_view kBlack = "\x1b[40m";
constexpr std::string_view kCredit = "\x1b[1;35;40m";  // bold magenta on black
constexpr std::string_view kResetToLineStart = "\x1b[0m\x1b[255D";
constexpr int kCreditShift = 4;

// The escapes of one box row: before its left glyph, at its text, and
// before its right glyph. Every row then ends with kBlack.
struct RowEscapes {
  std::string_view before_left;
  std::string_view before_text;
  std::string_view before_right;
};

constexpr std::array<RowEscapes, kBoxRowCount> kRowEscapes = {{
    {kBorder, "", ""},           // top border
    {kBlue, kTitle, kBorder},    // title row
    {kBlue, kTitle, kBorder},    // third row
    {kBlue, "", ""},             // separator
    {kBlue, "", ""},             // blank row
    {kBlue, kMessage, kBorder},  // message row
    {kBlue, "", ""},             // blank row
    {kBlue, kName, kBorder},     // name row
    {kBlue, "", ""},             // blank row
    {kBlue, "", ""},             // bottom border
}};

void AppendRow(std::string& body, std::string_view prefix, const BoxRow& row,
               const RowEscapes& escapes) {
  const std::string_view left(&row.left, 1);
  const std::string_view right(&row.right, 1);
  const std::string_view margin(row.interior.data(), row.text_at);
  const std::string_view text =
      std::string_view(row.interior).substr(row.text_at);
  AppendLine(body,
             {prefix, escapes.before_left, left, margin, escapes.before_text,
              text, escapes.before_right, right, kBlack});
}

}  // namespace

std::string EscapedBody(const BulletinBox& box, const LayoutPick& layout,
                        bool highlight_message, std::string_view trailer_line) {
  std::string body;
  AppendLine(body, {layout.blank_lines});
  const std::string prefix = ColumnPrefix(layout.box_column);
  for (int i = 0; i < kBoxRowCount; ++i) {
    RowEscapes escapes = kRowEscapes[i];
    if (i == kMessageRow && !highlight_message) escapes.before_text = "";
    AppendRow(body, prefix, box[i], escapes);
  }
  AppendLine(body, {ColumnPrefix(layout.box_column + kCreditShift), kCredit,
                    " ", CreditText()});
  AppendLine(body, {kResetToLineStart});
  AppendClosingLines(body, trailer_line);
  return body;
}

}  // namespace feastel
