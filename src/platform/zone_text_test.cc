// The zone texts read without a database: POSIX rules, zone-table
// coordinates, and names that stay inside the zone directory.
#include "platform/zone_text.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

// Each public check runs over lists of inputs that must pass and inputs that must fail, and every
// expectation streams its input so that a failure names the case. The rule lists cover bare
// standard rules, daylight rules with and without change dates, bracketed names and signed change
// times.
TEST(ZoneTextTest, PosixRules) {
  for (const char* rule :
       {"EST5EDT", "CST6", "UTC0", "PST8PDT", "<+0530>-5:30", "SST11",
        "EST5EDT,M3.2.0,M11.1.0", "AEST-10AEDT,M10.1.0,M4.1.0/3",
        "IST-1GMT0,M10.5.0,M3.5.0/1", "NZST-12NZDT-13,M9.5.0,M4.1.0/3",
        "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "WGT3WGST,J60/2,300"}) {
    EXPECT_TRUE(IsZoneRuleText(rule)) << rule;
  }
  // These fail at different steps: "UTC" lacks its offset, "ES5" has a two-letter name,
  // "EST5EDT,M3.2.0" has one change date, and "EST5 EDT" leaves a blank unread.
  for (const char* text :
       {"", "UTC", "EST", "Europe/Berlin", "Europe/Berln", "5EST", "ES5",
        "EST5EDT,M3.2.0", "EST5EDT,", "EST5 EDT", "<+05>", "EST5EDT,M3.2.0,X",
        "EST5\nEDT"}) {
    EXPECT_FALSE(IsZoneRuleText(text)) << text;
  }
}

TEST(ZoneTextTest, LatitudeFromTheZoneTable) {
  const char* table =
      "# comments\n"
      "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
      "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
      "GB,GG,IM,JE\t+513030-0000731\tEurope/London\n";
  // "-3352" gives -(33 + 52/60), about -33.8667; the six-digit "+404251" adds seconds: 40 + 42/60
  // + 51/3600, about 40.7142.
  EXPECT_NEAR(*LatitudeInZoneTable(table, "Australia/Sydney"), -33.8667, 1e-3);
  EXPECT_NEAR(*LatitudeInZoneTable(table, "America/New_York"), 40.7142, 1e-3);
  EXPECT_NEAR(*LatitudeInZoneTable(table, "Europe/London"), 51.5083, 1e-3);
  EXPECT_FALSE(LatitudeInZoneTable(table, "Europe/Berlin"));
  // A prefix of a listed name is no match, because the zone field is compared whole.
  EXPECT_FALSE(LatitudeInZoneTable(table, "America/New"));
}

TEST(ZoneTextTest, PlainZoneNames) {
  for (const char* name : {"Europe/Berlin", "America/Argentina/Buenos_Aires",
                           "Etc/GMT+5", "UTC", "America/Port-au-Prince"}) {
    EXPECT_TRUE(IsPlainZoneName(name)) << name;
  }
  // Each is refused by a different rule: a leading slash, a dot part, an empty part between or
  // after slashes, a backslash, a blank, or a newline.
  for (const char* name :
       {"", "/etc/localtime", "../etc/passwd", "Europe/../../etc/passwd",
        "Europe//Berlin", "Europe/Berlin/", "./UTC", "Europe\\Berlin",
        "Europe/Ber lin", "Europe/Berlin\n"}) {
    EXPECT_FALSE(IsPlainZoneName(name)) << name;
  }
}

}  // namespace
}  // namespace feastel
