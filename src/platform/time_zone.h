// The time zone that local dates are read in: which zone is in force, its
// offset from UTC and daylight-saving state at any instant, where it lies.
#ifndef FEASTEL_PLATFORM_TIME_ZONE_H_
#define FEASTEL_PLATFORM_TIME_ZONE_H_

#include <cstdint>
#include <optional>
#include <string>

namespace feastel {

// Local time at one instant: seconds east of UTC, and whether the zone
// calls it daylight-saving time (a negative saving, as Europe/Dublin keeps
// in winter, is daylight-saving time too).
struct ZoneState {
  int offset = 0;
  bool daylight = false;

  bool operator==(const ZoneState&) const = default;
};

// The zone in force, as far as the system can tell.
struct ZoneIdentity {
  // As TZ or FEASTEL.CAL gives it ("Europe/Berlin", "CST6CDT"), else the
  // system's own zone ("America/New_York", "Eastern Standard Time"); empty
  // when the system cannot name it.
  std::string name;
  bool from_environment = false;  // TZ is set
  // False when the name is one the system does not know: the C library
  // then reads times as UTC without a word.
  bool known = true;
};

class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // Makes `name` (a zone database name such as "Australia/Sydney", or a rule
  // such as "CST6CDT") the zone of every local time read from here on, the
  // clock's included. False, with nothing changed, when the system does not
  // know the zone.
  virtual bool Select(const std::string& name) = 0;

  // Goes back to the system's own zone, as if TZ were not set.
  virtual void SelectSystemZone() = 0;

  virtual ZoneIdentity Identity() = 0;

  // Degrees north of the equator of the principal place of the zone in
  // force, from the zone tables; nothing where they do not list the zone.
  virtual std::optional<double> Latitude() = 0;

  // Local time at `utc_seconds` (seconds since 1970-01-01 00:00 UTC).
  // Throws RunFailure where the system cannot tell.
  virtual ZoneState StateAt(std::int64_t utc_seconds) = 0;
};

// The zone of the C runtime (TZ, else the system's setting).
class SystemTimeZone : public TimeZone {
 public:
  bool Select(const std::string& name) override;
  void SelectSystemZone() override;
  ZoneIdentity Identity() override;
  std::optional<double> Latitude() override;
  ZoneState StateAt(std::int64_t utc_seconds) override;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TIME_ZONE_H_
