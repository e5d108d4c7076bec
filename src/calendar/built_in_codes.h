// The 43 holiday codes of the built-in calendar, for the checks that tell
// them from an operator's own codes.
#ifndef FEASTEL_CALENDAR_BUILT_IN_CODES_H_
#define FEASTEL_CALENDAR_BUILT_IN_CODES_H_

#include <array>
#include <string_view>

namespace feastel {

// Every built-in code once, in the order of the year's first use.
const std::array<std::string_view, 43>& BuiltInCodes();

// True when `code` is one of BuiltInCodes(), exactly (upper case).
bool IsBuiltInCode(std::string_view code);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_BUILT_IN_CODES_H_
