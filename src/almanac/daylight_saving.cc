// The start and end days of daylight saving time, law by law.
#include "almanac/daylight_saving.h"

#include <optional>

#include "almanac/weekday_rules.h"

namespace feastel {
namespace {

struct Span {
  std::optional<int> start;  // day numbers
  std::optional<int> end;
};

Span SpanOf(int year) {
  int last_october = LastWeekday(year, 10, kSunday);
  if (year >= 2007) {
    return {NthWeekday(year, 3, kSunday, 2), NthWeekday(year, 11, kSunday, 1)};
  }
  if (year >= 1987) return {NthWeekday(year, 4, kSunday, 1), last_october};
  if (year == 1974) return {DayNumber({1974, 1, 6}), last_october};
  if (year == 1975) return {DayNumber({1975, 2, 23}), last_october};
  if (year >= 1967) return {LastWeekday(year, 4, kSunday), last_october};
  if (year == 1942) return {DayNumber({1942, 2, 9}), std::nullopt};
  if (year == 1945) return {std::nullopt, DayNumber({1945, 9, 30})};
  if (year == 1918 || year == 1919) {
    return {LastWeekday(year, 3, kSunday), last_october};
  }
  return {};
}

}  // namespace

void AddDaylightSaving(int year, Observances& out) {
  Span span = SpanOf(year);
  if (span.start) out.push_back({*span.start, "DLSS"});
  if (span.end) out.push_back({*span.end, "DLSF"});
}

}  // namespace feastel
