// The lines of a calendar text as a sysop's editor may have saved it: LF,
// CR LF or a CR alone end a line, and a UTF-8 byte order mark may open it.
#ifndef FEASTEL_CALENDAR_TEXT_LINES_H_
#define FEASTEL_CALENDAR_TEXT_LINES_H_

#include <cstddef>
#include <string_view>

namespace feastel {

// Where the first line of `all` begins: past a byte order mark, if any.
std::size_t FirstLineStart(std::string_view all);

// The line of `all` that begins at `position`, without its end; `position`
// moves to the start of the next line. Call while position < all.size().
std::string_view NextLine(std::string_view all, std::size_t& position);

// The part of a line before its comment ('#'), without blanks around it.
std::string_view UncommentedText(std::string_view line);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_TEXT_LINES_H_
