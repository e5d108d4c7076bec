// Time zones modelled in the tests: a few named zones with the standard
// offset and daylight-saving law they keep, so that the calendar is tested
// without the machine's zone database or Windows' settings.
#ifndef FEASTEL_TESTS_SUPPORT_MODEL_ZONES_H_
#define FEASTEL_TESTS_SUPPORT_MODEL_ZONES_H_

#include <optional>
#include <string>

#include "platform/time_zone.h"

namespace feastel::testing {

// The zones it knows:
//   UTC               no daylight saving, no place
//   America/New_York  UTC-5 with US federal daylight saving, 40.7N
//   America/Chicago   UTC-6 with US federal daylight saving, 41.9N
//   America/Phoenix   UTC-7 without daylight saving, 33.4N
//   Australia/Perth   UTC+8 without daylight saving, 32.0S
//   CST6CDT           a rule: UTC-6 with US federal daylight saving, no place
// US federal daylight saving, from 2:00 local time, by the law of the year:
//   1918, 1919   last Sunday of March to last Sunday of October
//   1942 to 1945 war time all year, from Monday February 9, 1942 to Sunday
//                September 30, 1945
//   1967 to 1973 last Sunday of April to last Sunday of October
//   1974, 1975   from January 6, 1974 and February 23, 1975 to the last
//                Sunday of October
//   1976 to 1986 last Sunday of April to last Sunday of October
//   1987 to 2006 first Sunday of April to last Sunday of October
//   from 2007    second Sunday of March to first Sunday of November
class ModelTimeZone : public TimeZone {
 public:
  // The system's own zone is `system_zone`, TZ unset.
  explicit ModelTimeZone(std::string system_zone = "America/New_York");

  // Sets TZ as the environment would, to a zone known or not.
  void SetEnvironment(const std::string& tz);

  bool Select(const std::string& name) override;
  void SelectSystemZone() override;
  ZoneIdentity Identity() override;
  std::optional<double> Latitude() override;
  ZoneState StateAt(std::int64_t utc_seconds) override;

 private:
  std::string system_zone_;
  std::optional<std::string> environment_;
};

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_MODEL_ZONES_H_
