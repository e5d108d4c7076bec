// Rows grow to the right and downwards as texts are printed; positions
// beyond the current end are filled with blanks. A print marks its row.
#include "platform/log_screen.h"

namespace feastel {

void LogScreen::Clear() {
  rows_.clear();
  diagnostics_ = false;
  row_ = 0;
  column_ = 0;
}

void LogScreen::SetColour(int, int) {}

void LogScreen::SetCursor(int row, int column) {
  row_ = row > 0 ? static_cast<std::size_t>(row - 1) : 0;
  column_ = column > 0 ? static_cast<std::size_t>(column - 1) : 0;
}

void LogScreen::Print(std::string_view text) {
  if (rows_.size() <= row_) rows_.resize(row_ + 1);
  if (diagnostics_) rows_[row_].diagnostic = true;
  std::string& row = rows_[row_].text;
  if (row.size() < column_ + text.size())
    row.resize(column_ + text.size(), ' ');
  row.replace(column_, text.size(), text);
  column_ += text.size();
}

void LogScreen::PrintLine(std::string_view text) {
  Print(text);
  ++row_;
  column_ = 0;
}

void LogScreen::BeginDiagnostics() { diagnostics_ = true; }

std::vector<LogLine> LogScreen::Lines() const {
  std::vector<LogLine> lines;
  for (const LogLine& row : rows_) {
    std::size_t end = row.text.find_last_not_of(' ');
    if (end == std::string::npos) {
      // The screen's empty rows place its texts; a log needs no run of them.
      if (lines.empty() || lines.back().text.empty()) continue;
      lines.push_back({"", row.diagnostic});
      continue;
    }
    lines.push_back({row.text.substr(0, end + 1), row.diagnostic});
  }
  while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
  return lines;
}

}  // namespace feastel
