// The text feastel-calendar prints: a header of comments naming the zone,
// the years and the program version, then the FEASTEL.CAL rows of each year.
#ifndef FEASTEL_ALMANAC_CALENDAR_LISTING_H_
#define FEASTEL_ALMANAC_CALENDAR_LISTING_H_

#include <span>
#include <string>
#include <string_view>

#include "almanac/local_zone.h"
#include "almanac/observance_sets.h"

namespace feastel {

// Every line ends in CR LF, as the board's other text files do.
inline constexpr std::string_view kListingLineEnd = "\r\n";

// The listing of the years `first` to `last` (1900 <= first <= last <=
// 2099), dated in `zone`, which the header calls `zone_description` (such
// as "CST6 (TZ)") and describes by the UTC offsets seen, and whose
// hemisphere it says how it was chosen, as `hemisphere` words it ("from the
// zone's coordinates (40.7N)").
// The board's own observances and its country set enter the rows; the
// observance lines and the country setting are listed above them, so that
// the listing is a FEASTEL.CAL of its own.
std::string CalendarListing(int first, int last, const LocalZone& zone,
                            std::string_view zone_description,
                            std::string_view hemisphere,
                            const ObservanceSets& sets = {});

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_CALENDAR_LISTING_H_
