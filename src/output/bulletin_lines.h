// Bulletins are built as bytes in memory, one whole line at a time, each
// ended with CR LF (the last included), and written out in one piece.
#ifndef FEASTEL_OUTPUT_BULLETIN_LINES_H_
#define FEASTEL_OUTPUT_BULLETIN_LINES_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace feastel {

// Appends the pieces, one right after another, and CR LF.
void AppendLine(std::string& bulletin,
                std::initializer_list<std::string_view> pieces);

// Appends what ends every countdown form: three empty lines, then the
// trailer line as written in the configuration (an empty one still ends
// with CR LF).
void AppendClosingLines(std::string& bulletin, std::string_view trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_BULLETIN_LINES_H_
