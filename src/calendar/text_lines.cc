// Line ends found by the first CR or LF, a CR LF pair taken as one.
#include "calendar/text_lines.h"

#include <algorithm>

#include "platform/ascii_text.h"

namespace feastel {

std::size_t FirstLineStart(std::string_view all) {
  return all.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::string_view NextLine(std::string_view all, std::size_t& position) {
  std::size_t end = std::min(all.find_first_of("\r\n", position), all.size());
  std::string_view line = all.substr(position, end - position);
  position = end + 1;
  if (end < all.size() && all[end] == '\r' && position < all.size() &&
      all[position] == '\n') {
    ++position;
  }
  return line;
}

std::string_view UncommentedText(std::string_view line) {
  return TrimmedBlanks(line.substr(0, line.find('#')));
}

}  // namespace feastel
