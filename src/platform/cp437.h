// Code page 437 to Unicode, for showing bulletin bytes on a UTF-8 terminal
// or in a log. Bulletin files themselves are never converted.
#ifndef FEASTEL_PLATFORM_CP437_H_
#define FEASTEL_PLATFORM_CP437_H_

#include <string>
#include <string_view>

namespace feastel {

// The UTF-8 form of one code page 437 byte.
std::string_view Cp437ToUtf8(unsigned char byte);

// The UTF-8 form of a text of code page 437 bytes.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_CP437_H_
