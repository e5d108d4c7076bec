// The console of a run without a usable terminal: every line kept whole, as
// long as it is, and none scrolled away, to be printed into a log at the end.
#ifndef FEASTEL_PLATFORM_LOG_SCREEN_H_
#define FEASTEL_PLATFORM_LOG_SCREEN_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace feastel {

// One row of the log: its code page 437 bytes, and whether anything printed
// on it was a diagnostic (see Console::BeginDiagnostics).
struct LogLine {
  std::string text;
  bool diagnostic = false;
  bool operator==(const LogLine&) const = default;
};

// Positions and texts as on the 80 x 25 console, but a text runs on past
// column 80 instead of wrapping, and rows are added below instead of
// scrolling. Colours are not kept; diagnostics are, row by row.
class LogScreen : public Console {
 public:
  void Clear() override;
  void SetColour(int foreground, int background) override;
  void SetCursor(int row, int column) override;
  void Print(std::string_view text) override;
  void PrintLine(std::string_view text) override;
  void BeginDiagnostics() override;

  // The rows, trailing blanks removed; the empty rows before the first text
  // and after the last are left out, and a run of them between texts is
  // kept as one, so that no log holds a run of empty lines. A row is a
  // diagnostic once any print on it came after BeginDiagnostics, blank
  // lines of a message included.
  std::vector<LogLine> Lines() const;

 private:
  std::vector<LogLine> rows_;
  bool diagnostics_ = false;
  std::size_t row_ = 0;     // from 0
  std::size_t column_ = 0;  // from 0
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_LOG_SCREEN_H_
