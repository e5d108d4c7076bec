// The settings a board may write in FEASTEL.CAL beside its rows: the zone
// its calendar is local to, the hemisphere that names its seasons, and the
// country whose set of observances replaces the US civil days.
//
//   zone = Australia/Sydney
//   hemisphere = south
//   country = AU
//
// One setting a line, each at most once; the word before "=" in any case.
#ifndef FEASTEL_CALENDAR_CALENDAR_SETTINGS_H_
#define FEASTEL_CALENDAR_CALENDAR_SETTINGS_H_

#include <optional>
#include <string>
#include <string_view>

namespace feastel {

enum class Hemisphere { kNorth, kSouth };

struct CalendarSettings {
  std::string zone;  // empty when not set
  std::optional<Hemisphere> hemisphere;
  std::string country;  // the set's code in upper case; empty when not set
  // The zone that a feastel-calendar header says the rows were made in;
  // empty when the file has no such header.
  std::string rows_zone;
};

// "north" or "south".
std::string_view HemisphereText(Hemisphere hemisphere);

// True when `row_text` (a line without comment and outer blanks) is a
// setting rather than a row: it begins with a letter.
bool IsSettingText(std::string_view row_text);

// Reads the setting `row_text` into `settings`; the fault in words when it
// is unknown, malformed or set twice.
std::optional<std::string> ParseSetting(std::string_view row_text,
                                        CalendarSettings& settings);

// The zone named by a feastel-calendar header comment ("# Dates are local to
// Europe/Berlin (...)"), or nothing for any other comment.
std::optional<std::string> HeaderZone(std::string_view line);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_CALENDAR_SETTINGS_H_
