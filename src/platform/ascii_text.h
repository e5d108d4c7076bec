// Character tests and case folding by ASCII alone, as the board's files and
// names are compared: bytes beyond ASCII stay as they are, whatever locale.
#ifndef FEASTEL_PLATFORM_ASCII_TEXT_H_
#define FEASTEL_PLATFORM_ASCII_TEXT_H_

#include <string>
#include <string_view>

namespace feastel {

// A space or a tab, the blanks the board's text files may hold.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// 'A' to 'Z' as 'a' to 'z'; every other byte as it is.
constexpr char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with AsciiLower applied to each byte.
std::string AsciiLowered(std::string_view text);

// The text with ASCII letters in upper case.
std::string AsciiUppered(std::string_view text);

// Whether two texts are the same once both are AsciiLowered.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// The text without the blanks at its start and end.
std::string_view TrimmedBlanks(std::string_view text);

// The first `limit` bytes of `text` with every byte that is not printable
// ASCII shown as '?', for messages that quote what a file or TZ held.
std::string PrintableAscii(std::string_view text, std::size_t limit);

// The same in double quotes, "..." inside them where `text` was cut.
std::string QuotedPrintableAscii(std::string_view text, std::size_t limit);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_ASCII_TEXT_H_
