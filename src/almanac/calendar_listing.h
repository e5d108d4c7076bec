// The text feastel-calendar prints: a header of comments naming the zone,
// the years and the program version, then the FEASTEL.CAL rows of each year.
#ifndef FEASTEL_ALMANAC_CALENDAR_LISTING_H_
#define FEASTEL_ALMANAC_CALENDAR_LISTING_H_

#include <string>
#include <string_view>

#include "almanac/observance.h"

namespace feastel {

// Every line ends in CR LF, as the board's other text files do.
inline constexpr std::string_view kListingLineEnd = "\r\n";

// The listing of the years `first` to `last` (1900 <= first <= last <=
// 2099), dated in the zone of `offset`, which the header calls `zone_name`
// (such as "TZ=CST6") and describes by the UTC offsets seen.
std::string CalendarListing(int first, int last, const UtcOffset& offset,
                            std::string_view zone_name);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_CALENDAR_LISTING_H_
