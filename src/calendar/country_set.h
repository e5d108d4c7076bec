// A country's observances, as data: a file countries/CC.CAL of observance
// lines (see board_observance.h) and the set's name, which a board chooses
// with "country = CC" in FEASTEL.CAL in place of the US civil days.
//
//   # Canada: the federal holidays and the days a board marks.
//   name = Canada
//   observe CANA 07-01 title "Canada Day" countdown 30 "Canada Day"
//
// The file is looked for in the board's own countries directory first, then
// where the programs installed theirs; its name in any letter case.
#ifndef FEASTEL_CALENDAR_COUNTRY_SET_H_
#define FEASTEL_CALENDAR_COUNTRY_SET_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/board_observance.h"
#include "platform/files.h"

namespace feastel {

// The set that needs no file: the built-in US days.
inline constexpr std::string_view kBuiltInCountry = "US";

// The board's own directory of country sets, before the installed ones.
inline constexpr std::string_view kBoardCountryDirectory = "countries";

struct CountrySet {
  std::string code;  // upper case, such as "GB"
  std::string name;  // the name line's text, else the code
  std::string path;  // where the set was read
  std::vector<BoardObservance> observances;  // in the file's order
};

// A set read, or why not, in words that name the file and line.
struct LoadedCountrySet {
  std::optional<CountrySet> set;
  std::optional<std::string> problem;
};

// Reads the text of a country file, `path` only naming it in a problem.
LoadedCountrySet ParseCountrySet(std::string_view code, std::string_view path,
                                 std::string_view text);

// Finds and reads the set `code` (2 to 8 letters and digits).
LoadedCountrySet LoadCountrySet(Files& files, std::string_view code);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_COUNTRY_SET_H_
