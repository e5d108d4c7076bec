// Writes the header and the rows; the rows are made first, so that the
// header can name every UTC offset that dated a full moon or a season.
#include "almanac/calendar_listing.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "almanac/year_rows.h"
#include "platform/cp437.h"

namespace feastel {
namespace {

std::string OffsetText(int seconds) {
  int minutes = std::abs(seconds) / 60;
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d:%02d", seconds < 0 ? '-' : '+',
                minutes / 60 % 100, minutes % 60);
  return text;
}

std::string Line(std::string_view text) {
  return std::string(text) + std::string(kListingLineEnd);
}

std::string Header(int first, int last, std::string_view zone_description,
                   bool south, std::string_view hemisphere,
                   const std::set<int>& offsets) {
  std::string offset_list;
  for (int offset : offsets) {
    offset_list += (offset_list.empty() ? "" : ", ") + OffsetText(offset);
  }
  std::string years =
      first == last ? std::to_string(first)
                    : std::to_string(first) + " to " + std::to_string(last);
  return Line("# FEASTEL.CAL: calendar rows for " + years +
              ", made by feastel-calendar " FEASTEL_VERSION) +
         // TZ's bytes as glyphs: never a line end or an escape in the file.
         Line("# Dates are local to " + Cp437ToUtf8(zone_description) +
              "; UTC offsets seen: " + offset_list) +
         Line(std::string("# Seasons of the ") +
              (south ? "southern" : "northern") + " hemisphere (" +
              std::string(hemisphere) + ")") +
         Line(
             "# Row: YYYY-MM  DAY CODE[+CODE], ... | FIRST-LAST LABEL BASE, "
             "...") +
         Line("# (a countdown day D of a segment shows BASE - D days)");
}

}  // namespace

std::string CalendarListing(int first, int last, const LocalZone& zone,
                            std::string_view zone_description,
                            std::string_view hemisphere,
                            const ObservanceSets& sets) {
  std::set<int> offsets_seen;
  LocalZone recording = zone;
  recording.state = [&](UtcSeconds instant) {
    ZoneState state = zone.state(instant);
    offsets_seen.insert(state.offset);
    return state;
  };
  std::string rows;
  if (sets.country != nullptr) {
    // The setting that lets the rows' countdowns to the set's codes read
    // back.
    rows += Line("");
    rows +=
        Line("country = " + sets.country->code + "   # " + sets.country->name);
  }
  if (!sets.board.empty()) rows += Line("");
  for (const BoardObservance& observance : sets.board) {
    rows += Line(observance.text);
  }
  for (int year = first; year <= last; ++year) {
    rows += Line("");
    for (const FileRow& row : YearRows(year, recording, sets))
      rows += Line(FormatFileRow(row));
  }
  return Header(first, last, zone_description,
                zone.hemisphere == Hemisphere::kSouth, hemisphere,
                offsets_seen) +
         rows;
}

}  // namespace feastel
