// The console of a run without a usable terminal: every line kept whole, as
// long as it is, and none scrolled away, to be printed into a log at the end.
#ifndef FEASTEL_PLATFORM_LOG_SCREEN_H_
#define FEASTEL_PLATFORM_LOG_SCREEN_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace feastel {

// Positions and texts as on the 80 x 25 console, but a text runs on past
// column 80 instead of wrapping, and rows are added below instead of
// scrolling. Colours are not kept.
class LogScreen : public Console {
 public:
  void Clear() override;
  void SetColour(int foreground, int background) override;
  void SetCursor(int row, int column) override;
  void Print(std::string_view text) override;
  void PrintLine(std::string_view text) override;

  // The rows as code page 437 bytes, trailing blanks and empty rows at the
  // end removed.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> rows_;
  std::size_t row_ = 0;     // from 0
  std::size_t column_ = 0;  // from 0
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_LOG_SCREEN_H_
