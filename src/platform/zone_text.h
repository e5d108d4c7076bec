// The texts that name a time zone without a database: POSIX rules such as
// "CST6CDT" or "<+0530>-5:30", and the coordinates of the zone tables.
#ifndef FEASTEL_PLATFORM_ZONE_TEXT_H_
#define FEASTEL_PLATFORM_ZONE_TEXT_H_

#include <optional>
#include <string_view>

namespace feastel {

// True when `text` is a whole POSIX TZ rule: a standard name and offset,
// then optionally a daylight name, its offset and the change rules
// ("EST5EDT,M3.2.0,M11.1.0"). The Windows C runtime's "PST8PDT" is one too.
bool IsZoneRuleText(std::string_view text);

// The latitude, in degrees north, that a zone table (zone1970.tab or
// zone.tab: tab-separated codes, coordinates such as "-3352+15113" and
// name) gives the zone `name`; nothing where the table does not list it.
std::optional<double> LatitudeInZoneTable(std::string_view table,
                                          std::string_view name);

// True when `name` is a zone name that stays inside the zone directory:
// not empty, not absolute, no "." or ".." part, no blank or control byte.
bool IsPlainZoneName(std::string_view name);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_ZONE_TEXT_H_
