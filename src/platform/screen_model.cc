// The in-memory text screen: printing wraps at column 80 and a line end on
// the last row scrolls everything up one row, as on a PC text console.
#include "platform/screen_model.h"

#include <algorithm>

namespace feastel {

ScreenModel::ScreenModel() { Clear(); }

void ScreenModel::Clear() {
  for (auto& row : cells_) row.fill(Cell{' ', colour_});
  cursor_row_ = 1;
  cursor_column_ = 1;
}

void ScreenModel::SetColour(int foreground, int background) {
  colour_ = Colour{foreground, background};
}

void ScreenModel::SetCursor(int row, int column) {
  cursor_row_ = std::clamp(row, 1, kConsoleRows);
  cursor_column_ = std::clamp(column, 1, kConsoleColumns);
}

void ScreenModel::Print(std::string_view text) {
  for (char glyph : text) Put(glyph);
}

void ScreenModel::PrintLine(std::string_view text) {
  Print(text);
  NewLine();
}

const Cell& ScreenModel::At(int row, int column) const {
  return cells_[row - 1][column - 1];
}

std::string ScreenModel::Text(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= kConsoleColumns; ++c) {
    text += At(row, c).glyph;
  }
  return text;
}

std::string ScreenModel::RowText(int row) const {
  std::string text = Text(row, 1, kConsoleColumns);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void ScreenModel::Put(char glyph) {
  if (cursor_column_ > kConsoleColumns) NewLine();
  cells_[cursor_row_ - 1][cursor_column_ - 1] = Cell{glyph, colour_};
  ++cursor_column_;
}

void ScreenModel::NewLine() {
  cursor_column_ = 1;
  if (cursor_row_ < kConsoleRows) {
    ++cursor_row_;
    return;
  }
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(Cell{' ', colour_});
}

}  // namespace feastel
