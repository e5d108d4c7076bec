// The local zone on Windows: named as Windows' settings name it unless TZ is
// set, and refused plainly before 1970, which the C runtime cannot date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/failure.h"
#include "platform/local_zone.h"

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
  }
  std::optional<std::string> old_;
};

TEST(Win32LocalZoneTest, NamesTzWhenSetElseTheWindowsZone) {
  {
    ScopedTz tz("EST5EDT");
    EXPECT_EQ(LocalZoneName(), "TZ=EST5EDT");
  }
  ScopedTz unset(std::nullopt);
  EXPECT_TRUE(LocalZoneName().starts_with("the Windows time zone "))
      << LocalZoneName();
}

TEST(Win32LocalZoneTest, TimeBefore1970IsRefusedPlainly) {
  EXPECT_EQ(LocalUtcOffset(0) % 900, 0);
  try {
    LocalUtcOffset(-86400);
    FAIL() << "1969 was dated";
  } catch (const RunFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("before 1970"),
              std::string::npos)
        << failure.what();
  }
}

}  // namespace
}  // namespace feastel
