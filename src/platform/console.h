// The local text console, 80 columns by 25 rows, as the program draws on it.
// Texts are code page 437 bytes; colours are the 16-colour text palette.
#ifndef FEASTEL_PLATFORM_CONSOLE_H_
#define FEASTEL_PLATFORM_CONSOLE_H_

#include <string_view>

namespace feastel {

inline constexpr int kConsoleRows = 25;
inline constexpr int kConsoleColumns = 80;

// Text palette numbers in PC order: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 grey; 8 to 15 are the bright versions.
struct Colour {
  int foreground = 7;
  int background = 0;
  bool operator==(const Colour&) const = default;
};

class Console {
 public:
  virtual ~Console() = default;
  // Clears every cell and puts the cursor at row 1, column 1. The colours in
  // force are kept.
  virtual void Clear() = 0;
  virtual void SetColour(int foreground, int background) = 0;
  // Row and column count from 1.
  virtual void SetCursor(int row, int column) = 0;
  // Writes `text` from the cursor in the colour in force, leaving the cursor
  // behind it.
  virtual void Print(std::string_view text) = 0;
  // Print, then move to column 1 of the next row (scrolling on the last row).
  virtual void PrintLine(std::string_view text) = 0;
  // Marks what is printed from here on, until Clear, as diagnostics: what
  // went wrong, not how the run goes. A screen shows them like any other
  // text; a log keeps them apart.
  virtual void BeginDiagnostics() {}
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_CONSOLE_H_
