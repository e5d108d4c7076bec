// Reading one FEASTEL.CAL row back from its text, the inverse of
// FormatFileRow, with every check that makes a row fit to decide a day.
#ifndef FEASTEL_CALENDAR_FILE_ROW_PARSE_H_
#define FEASTEL_CALENDAR_FILE_ROW_PARSE_H_

#include <optional>
#include <string>
#include <string_view>

#include "calendar/file_row.h"

namespace feastel {

inline constexpr int kFirstFileYear = 1900;
inline constexpr int kLastFileYear = 2099;
inline constexpr int kMaxFileCount = 99;
inline constexpr std::size_t kMaxFileCodeLength = 8;

// Whether `code` has the form of a holiday code: 1 to kMaxFileCodeLength
// ASCII letters and digits.
bool IsFileCode(std::string_view code);

// Reads `text` (one row, without comment or line end) into `row`. Blanks and
// tabs may stand around every item and separator. The row is accepted when
// its year is 1900 to 2099, its codes are 1 to 8 ASCII letters and digits,
// its labels are those of CountdownLabelText or codes (which the caller
// checks against the board's observances), every day of the month (by the
// real length of the month in that year) is a holiday day or lies in a
// segment, no day is given twice as a holiday or covered by two segments,
// and every counting day d of a segment gives a count B - d of 1 to 99.
// Returns what is wrong, for the operator, when it is not accepted; `row`
// is then unspecified. Reuses the capacity `row` already has.
std::optional<std::string> ParseFileRow(std::string_view text, FileRow& row);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_FILE_ROW_PARSE_H_
