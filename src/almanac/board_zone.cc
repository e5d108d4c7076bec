// An unknown zone is never used silently: the system's own zone takes its
// place and the problem names it.
#include "almanac/board_zone.h"

#include <cstdio>

#include "platform/ascii_text.h"

namespace feastel {
namespace {

// One decimal and a hemisphere letter instead of a sign: -33.86 gives "33.9S", and a latitude of
// zero reads as north.
std::string LatitudeText(double latitude) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%s",
                latitude < 0 ? -latitude : latitude, latitude < 0 ? "S" : "N");
  return text;
}

// Returns the hemisphere with the reason text that follows its name; the zone's coordinates win
// over the setting, and the setting over the north default.
std::pair<Hemisphere, std::string> ChooseHemisphere(
    std::optional<double> latitude, const CalendarSettings& settings) {
  if (latitude) {
    Hemisphere hemisphere =
        *latitude < 0 ? Hemisphere::kSouth : Hemisphere::kNorth;
    return {hemisphere,
            "from the zone's coordinates, " + LatitudeText(*latitude)};
  }
  if (settings.hemisphere) {
    return {*settings.hemisphere, "from FEASTEL.CAL's hemisphere setting"};
  }
  return {Hemisphere::kNorth,
          "by default: the zone tables do not place this zone, and "
          "FEASTEL.CAL sets no hemisphere"};
}

}  // namespace

BoardZone SetUpBoardZone(TimeZone& system, const CalendarSettings& settings) {
  BoardZone board;
  std::string source;
  if (!settings.zone.empty()) {
    // Select switches `system` only on success; on failure the source stays empty, and the zone
    // already in effect, TZ's or the system's, is considered next.
    if (system.Select(settings.zone)) {
      source = "FEASTEL.CAL";
    } else {
      board.problem = "FEASTEL.CAL: unknown time zone " +
                      QuotedPrintableAscii(settings.zone, 40);
    }
  }
  if (source.empty()) {
    ZoneIdentity current = system.Identity();
    // Only a zone taken from TZ is checked here; when it is unknown, the system zone replaces it,
    // and a FEASTEL.CAL problem already recorded gets this one joined after ", and ".
    if (current.from_environment && !current.known) {
      std::string unknown_tz =
          QuotedPrintableAscii(current.name, 40) + " in TZ";
      board.problem = board.problem ? *board.problem + ", and " + unknown_tz
                                    : "Unknown time zone " + unknown_tz;
      system.SelectSystemZone();
    }
  }
  // Read after any switch, so the name and description give the zone actually in effect.
  ZoneIdentity identity = system.Identity();
  if (source.empty()) {
    source = identity.from_environment ? "TZ" : "the system's zone";
  }
  board.name = identity.name;
  board.description =
      (identity.name.empty() ? std::string("unnamed") : identity.name) + " (" +
      source + ")";
  // The problem ends by naming the zone used in its place.
  if (board.problem) *board.problem += "; using " + board.description;
  auto [hemisphere, reason] = ChooseHemisphere(system.Latitude(), settings);
  board.hemisphere = std::string(HemisphereText(hemisphere)) + ", " + reason;
  board.hemisphere_reason = reason;
  // The local zone is built from `system` after the selection, with the hemisphere just chosen.
  board.zone = ZoneOf(system, hemisphere);
  return board;
}

}  // namespace feastel
