// Finds the zone's changes by reading its state once a day and, where two
// readings differ, halving the day down to the second of the change.
#include "almanac/clock_changes.h"

#include <cstdlib>

namespace feastel {
namespace {

constexpr UtcSeconds kDay = 86400;
constexpr int kLargestDaylightShift = 2 * 3600;

// The first second in (before_time, after_time] whose state is not `before`.
UtcSeconds ChangeInstant(const LocalZone& zone, UtcSeconds before_time,
                         UtcSeconds after_time, const ZoneState& before) {
  while (after_time - before_time > 1) {
    UtcSeconds middle = before_time + (after_time - before_time) / 2;
    if (zone.state(middle) == before) {
      before_time = middle;
    } else {
      after_time = middle;
    }
  }
  return after_time;
}

const char* DaylightCode(const ZoneState& before, const ZoneState& after) {
  int shift = after.offset - before.offset;
  if (shift == 0 || std::abs(shift) > kLargestDaylightShift) return nullptr;
  if (!before.daylight && !after.daylight) return nullptr;
  return shift > 0 ? "DLSS" : "DLSF";
}

}  // namespace

void AddClockChanges(int first_day, int last_day, const LocalZone& zone,
                     Observances& out) {
  // A day to spare on each side: the UTC day of a change is not always its
  // local day.
  UtcSeconds time = static_cast<UtcSeconds>(first_day - 1) * kDay;
  UtcSeconds end = static_cast<UtcSeconds>(last_day + 2) * kDay;
  ZoneState before = zone.state(time);
  for (; time < end; time += kDay) {
    ZoneState next = zone.state(time + kDay);
    if (next == before) continue;
    UtcSeconds change = ChangeInstant(zone, time, time + kDay, before);
    ZoneState after = zone.state(change);
    if (const char* code = DaylightCode(before, after)) {
      int day = LocalDayOf(change - 1, zone);
      if (day >= first_day && day <= last_day) out.push_back({day, code});
    }
    before = next;
  }
}

}  // namespace feastel
