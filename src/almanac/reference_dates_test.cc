// Checks every year's Easter, Jewish holidays, full moons and seasons from
// 1900 to 2099 against the committed reference tables, in three zones: the
// dates must agree except where an instant lies within two minutes of
// local midnight.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "almanac/year_observances.h"
#include "tests/support/reference_tables.h"

namespace feastel {
namespace {

constexpr std::int64_t kMargin = 120;  // seconds either side of midnight

using CodeDays = std::map<std::string, std::set<int>>;

// The days of each code from the generator, for the years 1900 to 2099.
CodeDays GeneratedDays(const LocalZone& offset) {
  CodeDays days;
  for (int year = 1900; year <= 2099; ++year) {
    for (const Observance& o : YearObservances(year, offset)) {
      days[std::string(o.code)].insert(o.day);
    }
  }
  return days;
}

// The days as dates, which a failure prints as ISO text.
std::set<CivilDate> Dates(const std::set<int>& days) {
  std::set<CivilDate> dates;
  for (int day : days) dates.insert(DateOfDayNumber(day));
  return dates;
}

TEST(ReferenceDatesTest, EasterAndJewishHolidaysMatch) {
  CodeDays generated = GeneratedDays(FixedZone(0));
  CodeDays reference;
  for (const char* table : {"easter.tsv", "jewish_holidays.tsv"}) {
    for (const auto& entry : testing::ReadReferenceTable(table)) {
      reference[entry.code].insert(DayNumber(entry.date));
    }
  }
  ASSERT_EQ(reference.size(), 5u);
  for (const auto& [code, days] : reference) {
    EXPECT_EQ(days.size(), 200u) << code;
    EXPECT_EQ(Dates(generated[code]), Dates(days)) << code;
  }
}

class InstantDatesTest : public ::testing::TestWithParam<int> {};

TEST_P(InstantDatesTest, FullMoonsAndSeasonsFallOnTheirLocalDates) {
  int offset = GetParam();
  CodeDays generated = GeneratedDays(FixedZone(offset));
  int first = DayNumber({1900, 1, 1}), last = DayNumber({2099, 12, 31});
  CodeDays expected, uncertain;
  for (const char* table : {"full_moons.tsv", "seasons.tsv"}) {
    for (const auto& entry : testing::ReadReferenceTable(table)) {
      std::int64_t local = entry.Utc() + offset;
      std::int64_t into_day = ((local % 86400) + 86400) % 86400;
      int day = static_cast<int>((local - into_day) / 86400);
      if (day < first || day > last) continue;
      bool near_midnight = into_day <= kMargin || into_day >= 86400 - kMargin;
      (near_midnight ? uncertain : expected)[entry.code].insert(day);
      if (near_midnight)
        uncertain[entry.code].insert(into_day <= kMargin ? day - 1 : day + 1);
    }
  }
  for (const char* code : {"FULL", "SPRI", "SUMM", "AUTU", "WINT"}) {
    const std::set<int>& mine = generated[code];
    for (int day : expected[code]) {
      EXPECT_TRUE(mine.contains(day))
          << code << " missing on " << testing::IsoText(day);
    }
    for (int day : mine) {
      EXPECT_TRUE(expected[code].contains(day) || uncertain[code].contains(day))
          << code << " extra on " << testing::IsoText(day);
    }
  }
  EXPECT_GT(expected["FULL"].size(), 2460u);
}

// UTC-6 (the built-in rows' zone), UTC, and UTC+9:30.
INSTANTIATE_TEST_SUITE_P(Zones, InstantDatesTest,
                         ::testing::Values(-6 * 3600, 0, 9 * 3600 + 1800));

}  // namespace
}  // namespace feastel
