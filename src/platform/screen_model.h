// An 80 x 25 text screen kept in memory: every cell's byte and colours and
// the cursor. Used when there is no terminal, and by tests to see the screen.
#ifndef FEASTEL_PLATFORM_SCREEN_MODEL_H_
#define FEASTEL_PLATFORM_SCREEN_MODEL_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace feastel {

struct Cell {
  char glyph = ' ';  // a code page 437 byte
  Colour colour;
};

class ScreenModel : public Console {
 public:
  ScreenModel();

  void Clear() override;
  void SetColour(int foreground, int background) override;
  void SetCursor(int row, int column) override;
  void Print(std::string_view text) override;
  void PrintLine(std::string_view text) override;

  // Row and column count from 1.
  const Cell& At(int row, int column) const;
  // The bytes of `length` cells from (row, column), clipped at the row's end.
  std::string Text(int row, int column, int length) const;
  // A whole row's bytes, trailing blanks removed.
  std::string RowText(int row) const;
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  Colour colour() const { return colour_; }

 private:
  void Put(char glyph);
  void NewLine();

  std::array<std::array<Cell, kConsoleColumns>, kConsoleRows> cells_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  Colour colour_;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_SCREEN_MODEL_H_
