// The zones as a table, and US federal daylight saving as its laws' dates.
#include "tests/support/model_zones.h"

#include <array>

#include "almanac/civil_date.h"
#include "almanac/weekday_rules.h"

namespace feastel::testing {
namespace {

struct ZoneModel {
  const char* name;
  int standard_offset;
  bool us_daylight_saving;
  std::optional<double> latitude;
};

constexpr std::array<ZoneModel, 6> kZones = {{
    {"UTC", 0, false, std::nullopt},
    {"America/New_York", -5 * 3600, true, 40.7},
    {"America/Chicago", -6 * 3600, true, 41.9},
    {"America/Phoenix", -7 * 3600, false, 33.4},
    {"Australia/Perth", 8 * 3600, false, -32.0},
    {"CST6CDT", -6 * 3600, true, std::nullopt},
}};

const ZoneModel* Find(const std::string& name) {
  for (const ZoneModel& zone : kZones) {
    if (name == zone.name) return &zone;
  }
  return nullptr;
}

// The first and last day (day numbers) of daylight saving in `year`, each
// from 2:00 local time; nothing for a year without.
struct Span {
  int start;
  int end;
};

std::optional<Span> SpanOf(int year) {
  int last_october = LastWeekday(year, 10, kSunday);
  if (year >= 2007) {
    return Span{NthWeekday(year, 3, kSunday, 2),
                NthWeekday(year, 11, kSunday, 1)};
  }
  if (year >= 1987) return Span{NthWeekday(year, 4, kSunday, 1), last_october};
  if (year == 1974) return Span{DayNumber({1974, 1, 6}), last_october};
  if (year == 1975) return Span{DayNumber({1975, 2, 23}), last_october};
  if (year >= 1967) return Span{LastWeekday(year, 4, kSunday), last_october};
  if (year >= 1942 && year <= 1945) {
    return Span{
        year == 1942 ? DayNumber({1942, 2, 9}) : DayNumber({year, 1, 1}) - 1,
        year == 1945 ? DayNumber({1945, 9, 30})
                     : DayNumber({year + 1, 1, 1}) + 1};
  }
  if (year == 1918 || year == 1919) {
    return Span{LastWeekday(year, 3, kSunday), last_october};
  }
  return std::nullopt;
}

// Daylight saving at `standard_seconds`, local standard time: from 2:00
// standard on the first day to 1:00 standard (2:00 daylight) on the last.
bool UsDaylightSaving(std::int64_t standard_seconds) {
  std::int64_t day = standard_seconds / 86400 - (standard_seconds % 86400 < 0);
  int year = DateOfDayNumber(static_cast<int>(day)).year;
  std::optional<Span> span = SpanOf(year);
  if (!span) return false;
  std::int64_t start = std::int64_t{span->start} * 86400 + 2 * 3600;
  std::int64_t end = std::int64_t{span->end} * 86400 + 1 * 3600;
  return standard_seconds >= start && standard_seconds < end;
}

}  // namespace

ModelTimeZone::ModelTimeZone(std::string system_zone)
    : system_zone_(std::move(system_zone)) {}

void ModelTimeZone::SetEnvironment(const std::string& tz) { environment_ = tz; }

bool ModelTimeZone::Select(const std::string& name) {
  if (Find(name) == nullptr) return false;
  environment_ = name;
  return true;
}

void ModelTimeZone::SelectSystemZone() { environment_.reset(); }

ZoneIdentity ModelTimeZone::Identity() {
  ZoneIdentity identity;
  identity.name = environment_.value_or(system_zone_);
  identity.from_environment = environment_.has_value();
  const ZoneModel* zone = Find(identity.name);
  identity.known = zone != nullptr;
  return identity;
}

std::optional<double> ModelTimeZone::Latitude() {
  const ZoneModel* zone = Find(environment_.value_or(system_zone_));
  return zone != nullptr ? zone->latitude : std::nullopt;
}

ZoneState ModelTimeZone::StateAt(std::int64_t utc_seconds) {
  const ZoneModel* zone = Find(environment_.value_or(system_zone_));
  if (zone == nullptr) return {0, false};  // as the C library reads it
  std::int64_t standard = utc_seconds + zone->standard_offset;
  if (zone->us_daylight_saving && UsDaylightSaving(standard)) {
    return {zone->standard_offset + 3600, true};
  }
  return {zone->standard_offset, false};
}

}  // namespace feastel::testing
