// Each zone of tests/reference/zones.tsv, set up as a board's zone through
// the system's zone database, against the tz database read by tools of its
// own: the hemisphere, the daylight-saving days, and full moons and seasons
// on their local dates (the reference instants of python3-ephem, dated by
// zdump's offsets), every year of the zone's span.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/board_zone.h"
#include "almanac/year_observances.h"
#include "calendar/iso_date.h"
#include "tests/support/reference_tables.h"

namespace feastel {
namespace {

constexpr std::int64_t kMargin = 120;  // seconds either side of midnight

struct ZoneReference {
  int first_year = 0;
  int last_year = 0;
  std::string hemisphere;
  std::vector<std::pair<std::int64_t, int>> offsets;  // UTC from, seconds
  std::map<std::string, std::set<int>> clock_days;    // DLSS, DLSF

  int OffsetAt(std::int64_t utc) const {
    int offset = 0;
    for (const auto& [from, seconds] : offsets) {
      if (from <= utc) offset = seconds;
    }
    return offset;
  }
};

std::int64_t UtcOf(const std::string& text) {
  int year, month, day, hour, minute, second;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour,
                  &minute, &second) != 6) {
    throw std::runtime_error("bad instant " + text);
  }
  if (year == 0) return INT64_MIN;
  return std::int64_t{DayNumber({year, month, day})} * 86400 + hour * 3600 +
         minute * 60 + second;
}

int DayOf(const std::string& text) {
  int year, month, day;
  if (std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
    throw std::runtime_error("bad date " + text);
  }
  return DayNumber({year, month, day});
}

std::map<std::string, ZoneReference> ReadZones() {
  std::map<std::string, ZoneReference> zones;
  for (const std::vector<std::string>& fields :
       testing::ReadTabTable("zones.tsv")) {
    ZoneReference& zone = zones[fields.at(0)];
    const std::string& kind = fields.at(1);
    if (kind == "YEARS") {
      std::sscanf(fields.at(2).c_str(), "%d-%d", &zone.first_year,
                  &zone.last_year);
    } else if (kind == "HEMISPHERE") {
      zone.hemisphere = fields.at(2);
    } else if (kind == "OFFSET") {
      zone.offsets.emplace_back(UtcOf(fields.at(2)), std::stoi(fields.at(3)));
    } else {
      zone.clock_days[kind].insert(DayOf(fields.at(2)));
    }
  }
  return zones;
}

std::string DateText(int day) {
  CivilDate date = DateOfDayNumber(day);
  return FormatIsoDate({date.year, date.month, date.day});
}

// Sets TZ for the life of the object and puts it back afterwards.
class ScopedTz {
 public:
  ScopedTz() {
    if (const char* old = std::getenv("TZ")) old_ = old;
  }
  ~ScopedTz() {
    if (old_) {
      ::setenv("TZ", old_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

using CodeDays = std::map<std::string, std::set<int>>;

// What ephem's instants give in the zone: full moons and the seasons of
// its hemisphere, each on its local date; those within kMargin of local
// midnight, on either date, in `uncertain`.
CodeDays ExpectedSkyDays(const ZoneReference& zone, CodeDays& uncertain) {
  bool south = zone.hemisphere == "south";
  std::map<std::string, std::string> named = {
      {"FULL", "FULL"},
      {"SPRI", south ? "AUTU" : "SPRI"},
      {"SUMM", south ? "WINT" : "SUMM"},
      {"AUTU", south ? "SPRI" : "AUTU"},
      {"WINT", south ? "SUMM" : "WINT"}};
  int first = DayNumber({zone.first_year, 1, 1});
  int last = DayNumber({zone.last_year, 12, 31});
  CodeDays expected;
  for (const char* table : {"full_moons.tsv", "seasons.tsv"}) {
    for (const auto& entry : testing::ReadReferenceTable(table)) {
      std::int64_t local = entry.Utc() + zone.OffsetAt(entry.Utc());
      std::int64_t into_day = ((local % 86400) + 86400) % 86400;
      int day = static_cast<int>((local - into_day) / 86400);
      if (day < first || day > last) continue;
      const std::string& code = named.at(entry.code);
      if (into_day <= kMargin || into_day >= 86400 - kMargin) {
        uncertain[code].insert(day);
        uncertain[code].insert(into_day <= kMargin ? day - 1 : day + 1);
      } else {
        expected[code].insert(day);
      }
    }
  }
  return expected;
}

TEST(ZoneReferenceTest, ClockChangesSeasonsAndFullMoonsOfEachZone) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab")) {
    GTEST_SKIP() << "no zone database (Debian's tzdata)";
  }
  std::map<std::string, ZoneReference> zones = ReadZones();
  ASSERT_GE(zones.size(), 13u);
  ScopedTz restore;
  for (const auto& [name, zone] : zones) {
    SystemTimeZone system;
    CalendarSettings settings;
    settings.zone = name;
    BoardZone board = SetUpBoardZone(system, settings);
    ASSERT_FALSE(board.problem) << *board.problem;
    EXPECT_EQ(std::string(HemisphereText(board.zone.hemisphere)),
              zone.hemisphere)
        << name;
    CodeDays generated;
    for (int year = zone.first_year; year <= zone.last_year; ++year) {
      for (const Observance& o : YearObservances(year, board.zone)) {
        generated[std::string(o.code)].insert(o.day);
      }
    }
    CodeDays uncertain;
    CodeDays expected = ExpectedSkyDays(zone, uncertain);
    expected["DLSS"] = zone.clock_days.count("DLSS")
                           ? zone.clock_days.at("DLSS")
                           : std::set<int>{};
    expected["DLSF"] = zone.clock_days.count("DLSF")
                           ? zone.clock_days.at("DLSF")
                           : std::set<int>{};
    for (const char* code :
         {"DLSS", "DLSF", "FULL", "SPRI", "SUMM", "AUTU", "WINT"}) {
      for (int day : expected[code]) {
        EXPECT_TRUE(generated[code].contains(day))
            << name << ": " << code << " missing on " << DateText(day);
      }
      for (int day : generated[code]) {
        EXPECT_TRUE(expected[code].contains(day) ||
                    uncertain[code].contains(day))
            << name << ": " << code << " extra on " << DateText(day);
      }
    }
  }
}

}  // namespace
}  // namespace feastel
