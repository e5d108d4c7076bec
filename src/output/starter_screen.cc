// The starter screens as the example board ships them: a 60-column frame
// indented 9 columns, the caption "T o d a y   i s" and the title (letter-
// spaced while that stays 8 columns clear of the frame), centred, the left
// half the smaller.
#include "output/starter_screen.h"

#include <array>
#include <vector>

namespace feastel {
namespace {

constexpr std::size_t kIndent = 9;
constexpr std::size_t kInner = 60;
constexpr char kSauceDate[] = "19941224";  // fixed: a rerun writes the same

// Code page 437 glyphs.
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD', kVertical = '\xBA';
constexpr char kShade = '\xB0', kFullBlock = '\xDB', kUpperHalf = '\xDF';

constexpr std::array<int, 8> kAnsiDigit = {0, 4, 2, 6, 1, 5, 3, 7};

// Select graphic rendition for a palette pair: bold for the bright half.
std::string Sgr(int foreground, int background) {
  return std::string("\x1B[") + (foreground >= 8 ? "1" : "0") + ";3" +
         std::to_string(kAnsiDigit[foreground % 8]) + ";4" +
         std::to_string(kAnsiDigit[background % 8]) + "m";
}

std::string Spaced(std::string_view title) {
  std::string wide;
  for (char c : title) {
    if (!wide.empty()) wide += ' ';
    wide += c;
  }
  return wide.size() <= kInner - 8 ? wide : std::string(title);
}

struct InnerRow {
  std::string text;
  bool is_title;
};

std::vector<InnerRow> InnerRows(std::string_view title) {
  return {{"", false},
          {"T o d a y   i s", false},
          {"", false},
          {Spaced(title), true},
          {"", false}};
}

// The row's text centred in the frame, blanks on both sides.
std::string Centred(const std::string& text) {
  const std::size_t left = (kInner - text.size()) / 2;
  return std::string(left, ' ') + text +
         std::string(kInner - text.size() - left, ' ');
}

std::string Frame(char left, char right) {
  return left + std::string(kInner, kHorizontal) + right;
}

void AppendLittle(std::string& bytes, unsigned value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes += static_cast<char>(value & 0xFF);
    value >>= 8;
  }
}

std::string Padded(std::string_view text, std::size_t width, char fill) {
  std::string field(text.substr(0, width));
  field.resize(width, fill);
  return field;
}

// The 128-byte SAUCE record of an 80-column ANSI screen of `art`.
std::string Sauce(std::string_view title, const std::string& art) {
  std::string record = "SAUCE00";
  record += Padded(title, 35, ' ');
  record += Padded("Feastel", 20, ' ');
  record += Padded("", 20, ' ');
  record += kSauceDate;
  AppendLittle(record, static_cast<unsigned>(art.size()), 4);
  record += "\x01\x01";  // character data, ANSi
  std::size_t lines = 0;
  for (std::size_t at = art.find("\r\n"); at != std::string::npos;
       at = art.find("\r\n", at + 2)) {
    ++lines;
  }
  AppendLittle(record, 80, 2);
  AppendLittle(record, static_cast<unsigned>(lines), 2);
  AppendLittle(record, 0, 4);
  record += std::string(2, '\0');  // no comments, no flags
  record += Padded("IBM VGA", 22, '\0');
  return record;
}

// A RIPscrip two-digit base-36 number.
std::string Meganum(int value) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return {kDigits[value / 36], kDigits[value % 36]};
}

// Text as a RIPscrip argument: backslash, bar and exclamation mark escaped.
std::string RipText(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\\' || c == '|' || c == '!') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

std::string StarterAnsi(std::string_view title, const StarterColours& colours) {
  const std::string pad(kIndent, ' ');
  const std::string frame = Sgr(colours.frame, colours.panel);
  const std::string shadow = Sgr(8, 0) + kFullBlock;
  const std::string reset = "\x1B[0m";
  std::vector<std::string> rows;
  rows.push_back(pad + frame + Frame(kTopLeft, kTopRight));
  for (const InnerRow& row : InnerRows(title)) {
    const std::string colour = row.is_title ? Sgr(colours.title, colours.panel)
                                            : Sgr(7, colours.panel);
    rows.push_back(pad + frame + kVertical + colour + Centred(row.text) +
                   frame + kVertical + shadow);
  }
  rows.push_back(pad + frame + Frame(kBottomLeft, kBottomRight) + shadow);
  rows.push_back(pad + " " + Sgr(8, 0) + std::string(kInner + 2, kUpperHalf));
  // Every row ends with the attributes reset, so that no colour runs into
  // the next row's margin or into the trailer line.
  std::string art = reset + "\r\n";
  for (const std::string& row : rows) art += row + reset + "\r\n";
  return art + '\x1A' + Sauce(title, art);
}

std::string StarterAscii(std::string_view title) {
  const std::string pad(kIndent, ' ');
  std::string text = "\r\n" + pad + Frame(kTopLeft, kTopRight) + "\r\n";
  for (const InnerRow& row : InnerRows(title)) {
    text += pad + kVertical + Centred(row.text) + kVertical + kShade + "\r\n";
  }
  text += pad + Frame(kBottomLeft, kBottomRight) + kShade + "\r\n";
  text += pad + " " + std::string(kInner + 2, kShade) + "\r\n";
  return text;
}

std::string StarterRip(std::string_view title, const StarterColours& colours) {
  const auto m = Meganum;
  const int length = static_cast<int>(title.size());
  const int scale = length * 24 <= 560 ? 3 : 2;  // 8 x 8 font, 8 px a size
  const int title_x = (640 - length * 8 * scale) / 2;
  const std::string caption = "Today is";
  const int caption_x = (640 - static_cast<int>(caption.size()) * 16) / 2;
  const std::vector<std::string> lines = {
      // Reset windows and screen, remove mouse fields.
      "!|*|1K",
      // The panel, solid fill, bevelled: bright top and left, dark bottom
      // and right.
      "!|S01" + m(colours.panel) + "|B" + m(30) + m(24) + m(610) + m(200) +
          "|c" + m(colours.frame) + "|R" + m(24) + m(18) + m(616) + m(206) +
          "|c0F|L" + m(20) + m(14) + m(620) + m(14) + "|L" + m(20) + m(14) +
          m(20) + m(210) + "|c08|L" + m(20) + m(210) + m(620) + m(210) + "|L" +
          m(620) + m(14) + m(620) + m(210),
      // The caption and the title in the 8 x 8 font.
      "!|c07|Y00000200|@" + m(caption_x) + m(60) + RipText(caption),
      "!|c" + m(colours.title) + "|Y0000" + m(scale) + "00|@" + m(title_x) +
          m(110) + RipText(title),
      // What follows (the trailer line) goes to a window below the panel.
      "!|w" + m(1) + m(28) + m(89) + m(42) + "11|#|#|#",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace feastel
