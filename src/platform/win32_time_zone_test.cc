// The zone on Windows: TZ as the C runtime reads it, zone database names
// refused (the runtime would read them as UTC), the settings' zone named as
// Windows names it, and the runtime's plain refusal before 1970.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/failure.h"
#include "platform/time_zone.h"

namespace feastel {
namespace {

// Sets TZ (or removes it, for nullopt) for the life of the object.
class ScopedTz {
 public:
  explicit ScopedTz(const std::optional<std::string>& value) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    Set(value);
  }
  ~ScopedTz() { Set(old_); }

 private:
  static void Set(const std::optional<std::string>& value) {
    _putenv_s("TZ", value ? value->c_str() : "");
    _tzset();
  }
  std::optional<std::string> old_;
};

TEST(Win32TimeZoneTest, NamesTzWhenSetElseTheWindowsZone) {
  SystemTimeZone zone;
  {
    ScopedTz tz("EST5EDT");
    ZoneIdentity identity = zone.Identity();
    EXPECT_EQ(identity.name, "EST5EDT");
    EXPECT_TRUE(identity.from_environment);
    EXPECT_TRUE(identity.known);
  }
  {
    ScopedTz tz("America/Los_Angeles");
    EXPECT_FALSE(zone.Identity().known);
  }
  ScopedTz unset(std::nullopt);
  ZoneIdentity identity = zone.Identity();
  EXPECT_FALSE(identity.from_environment);
  EXPECT_TRUE(identity.known);
  EXPECT_FALSE(identity.name.empty());
}

TEST(Win32TimeZoneTest, SelectsRulesAndRefusesDatabaseNames) {
  ScopedTz restore(std::nullopt);
  SystemTimeZone zone;
  EXPECT_FALSE(zone.Select("America/Los_Angeles"));
  ASSERT_TRUE(zone.Select("PST8PDT"));
  // 2026-01-01 12:00 UTC, standard time. (Wine's runtime keeps no daylight
  // saving for a TZ rule, so summer is not asked here.)
  EXPECT_EQ(zone.StateAt(1767268800), (ZoneState{-8 * 3600, false}));
  try {
    zone.StateAt(-86400);
    FAIL() << "1969 was dated";
  } catch (const RunFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("before 1970"),
              std::string::npos)
        << failure.what();
  }
  zone.SelectSystemZone();
  EXPECT_FALSE(zone.Identity().from_environment);
  EXPECT_EQ(zone.StateAt(0).offset % 900, 0);
}

}  // namespace
}  // namespace feastel
