// Settings are "word = value" lines; the zone's value is checked for form
// here and against the system's zones when the run selects it.
#include "calendar/calendar_settings.h"

#include "calendar/file_row_parse.h"
#include "platform/ascii_text.h"
#include "platform/device_names.h"
#include "platform/zone_text.h"

namespace feastel {
namespace {

// 2 to 8 letters and digits, the name of a country set's file: nothing that
// could lead elsewhere in the file system, and no Windows device name.
bool IsCountryText(std::string_view value) {
  // The lower bound of two is checked here, and the other limits of the comment above rest on
  // IsFileCode and DeviceNamed.
  return value.size() >= 2 && IsFileCode(value) && !DeviceNamed(value);
}

std::optional<std::string> ParseCountry(std::string_view value,
                                        CalendarSettings& settings) {
  // A second country line is refused before its value is looked at, so two lines are faulty even
  // when they name the same set.
  if (!settings.country.empty()) return std::string("country is set twice");
  if (!IsCountryText(value)) {
    return "country " + QuotedPrintableAscii(value, 40) +
           " is not a country set's code such as GB (2 to 8 letters and "
           "digits)";
  }
  // The code is stored upper-cased, so "country = gb" and "country = GB" choose the same set.
  settings.country = AsciiUppered(value);
  return std::nullopt;
}

}  // namespace

std::string_view HemisphereText(Hemisphere hemisphere) {
  // Any value other than kSouth reads as "north".
  return hemisphere == Hemisphere::kSouth ? "south" : "north";
}

bool IsSettingText(std::string_view row_text) {
  // Only an ASCII letter makes a setting; a row begins with the digits of YYYY-MM, so a line
  // starting with a digit, blank or sign is left to the row reader.
  return !row_text.empty() && ((row_text[0] >= 'A' && row_text[0] <= 'Z') ||
                               (row_text[0] >= 'a' && row_text[0] <= 'z'));
}

std::optional<std::string> ParseSetting(std::string_view row_text,
                                        CalendarSettings& settings) {
  // The first "=" splits word from value, so a value may hold "=" itself; for "Zone =
  // Europe/Berlin" the word is "zone" and the value "Europe/Berlin".
  std::size_t equals = row_text.find('=');
  if (equals == std::string_view::npos) {
    return "expected a row (YYYY-MM ...) or a setting (zone = NAME, "
           "hemisphere = north or south, country = CC), found " +
           QuotedPrintableAscii(row_text, 40);
  }
  // Only the word is lowered; the value keeps its case.
  std::string word = AsciiLowered(TrimmedBlanks(row_text.substr(0, equals)));
  std::string_view value = TrimmedBlanks(row_text.substr(equals + 1));
  if (word == "zone") {
    if (!settings.zone.empty()) return std::string("zone is set twice");
    // A value passes when either form test accepts it: a plain name like Europe/Berlin or a rule
    // like CST6CDT.
    if (!IsPlainZoneName(value) && !IsZoneRuleText(value)) {
      return "zone " + QuotedPrintableAscii(value, 40) +
             " is not a zone name such as Europe/Berlin or a rule such as "
             "CST6CDT";
    }
    settings.zone = std::string(value);
    return std::nullopt;
  }
  if (word == "hemisphere") {
    // An engaged optional means an earlier hemisphere line, even one that chose north.
    if (settings.hemisphere) return std::string("hemisphere is set twice");
    // The value is compared in lower case, so "South" and "SOUTH" both give kSouth.
    std::string lower = AsciiLowered(value);
    if (lower == "north") {
      settings.hemisphere = Hemisphere::kNorth;
    } else if (lower == "south") {
      settings.hemisphere = Hemisphere::kSouth;
    } else {
      return "hemisphere " + QuotedPrintableAscii(value, 40) +
             " is neither north nor south";
    }
    return std::nullopt;
  }
  if (word == "country") return ParseCountry(value, settings);
  // The unknown word is quoted as written, trimmed but not lowered, so the fault shows the board's
  // own spelling.
  return "unknown setting " +
         QuotedPrintableAscii(TrimmedBlanks(row_text.substr(0, equals)), 40) +
         " (the settings are zone, hemisphere and country)";
}

std::optional<std::string> HeaderZone(std::string_view line) {
  constexpr std::string_view kLead = "# Dates are local to ";
  if (!line.starts_with(kLead)) return std::nullopt;
  line.remove_prefix(kLead.size());
  // Cuts at the first " (": "# Dates are local to Europe/Berlin (CET)" gives "Europe/Berlin"; with
  // no " (" find gives npos and substr keeps the whole rest.
  line = line.substr(0, line.find(" ("));
  if (line.starts_with("TZ=")) line.remove_prefix(3);
  // A header naming the system's zone yields an engaged but empty string, unlike the nullopt
  // returned for a line that is no such header.
  if (line.starts_with("the system's")) return std::string();
  return std::string(line);
}

}  // namespace feastel
