// Checks the fixed and weekday rules against dates known from the record
// (proclamations, the Uniform Monday Holiday Act), and the clock changes
// found in a zone that keeps the federal daylight-saving laws, including
// the years in which each rule changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "almanac/year_observances.h"
#include "tests/support/model_zones.h"

namespace feastel {
namespace {

struct KnownDay {
  std::string_view code;
  int year, month, day;  // month 0: the year has no such day
};

constexpr KnownDay kKnownDays[] = {
    {"THAN", 1900, 11, 29},
    {"THAN", 1938, 11, 24},
    {"THAN", 1939, 11, 23},
    {"THAN", 1940, 11, 21},
    {"THAN", 1941, 11, 20},
    {"THAN", 1942, 11, 26},
    {"THAN", 2026, 11, 26},
    {"MEMO", 1970, 5, 30},
    {"MEMO", 1971, 5, 31},
    {"MEMO", 2026, 5, 25},
    {"KING", 1985, 0, 0},
    {"KING", 1986, 1, 20},
    {"KING", 2026, 1, 19},
    {"PRES", 1970, 0, 0},
    {"PRES", 1971, 2, 15},
    {"PRES", 2026, 2, 16},
    {"COLU", 1936, 0, 0},
    {"COLU", 1970, 10, 12},
    {"COLU", 1971, 10, 11},
    {"COLU", 2026, 10, 12},
    {"LABO", 1900, 9, 3},
    {"LABO", 2026, 9, 7},
    {"MOTH", 1913, 0, 0},
    {"MOTH", 1914, 5, 10},
    {"MOTH", 2026, 5, 10},
    {"FATH", 2026, 6, 21},
    {"ARME", 1949, 0, 0},
    {"ARME", 1950, 5, 20},
    {"ARME", 2026, 5, 16},
    {"ELEC", 1900, 11, 6},
    {"ELEC", 2024, 11, 5},
    {"ELEC", 2026, 11, 3},
    {"DLSS", 1918, 3, 31},
    {"DLSF", 1918, 10, 27},
    {"DLSS", 1930, 0, 0},
    {"DLSS", 1942, 2, 9},
    {"DLSF", 1945, 9, 30},
    {"DLSS", 1950, 0, 0},
    {"DLSS", 1967, 4, 30},
    {"DLSS", 1974, 1, 6},
    {"DLSS", 1975, 2, 23},
    {"DLSS", 1986, 4, 27},
    {"DLSS", 1987, 4, 5},
    {"DLSF", 1987, 10, 25},
    {"DLSS", 2006, 4, 2},
    {"DLSF", 2006, 10, 29},
    {"DLSS", 2007, 3, 11},
    {"DLSF", 2007, 11, 4},
    {"DLSS", 2026, 3, 8},
    {"DLSF", 2026, 11, 1},
    {"LEAP", 1900, 0, 0},
    {"LEAP", 2000, 2, 29},
    {"DDAY", 2000, 5, 5},
    {"DDAY", 2001, 0, 0},
    {"ASHW", 2026, 2, 18},
    {"PALM", 2026, 3, 29},
    {"GOOD", 2026, 4, 3},
    {"NEWY", 2026, 1, 1},
    {"FLAG", 2026, 6, 14},
    {"VETS", 2026, 11, 11},
    // Each law's first and last year and the years beside them: the first
    // Father's Day (Spokane, 1910-06-19), the first federal Columbus Day
    // (1937), the first daylight-saving law (1918 and 1919 only), war time
    // (1942 to 1945), the Uniform Time Act (from 1967) and the energy crisis
    // years (1974, 1975).
    {"FATH", 1909, 0, 0},
    {"FATH", 1910, 6, 19},
    {"COLU", 1937, 10, 12},
    {"DDAY", 1994, 0, 0},
    {"DDAY", 1995, 5, 5},
    {"DLSS", 1917, 0, 0},
    {"DLSF", 1918, 10, 27},
    {"DLSS", 1919, 3, 30},
    {"DLSF", 1919, 10, 26},
    {"DLSS", 1920, 0, 0},
    {"DLSS", 1941, 0, 0},
    {"DLSF", 1942, 0, 0},
    {"DLSS", 1945, 0, 0},
    {"DLSS", 1946, 0, 0},
    {"DLSS", 1966, 0, 0},
    {"DLSS", 1973, 4, 29},
    {"DLSS", 1976, 4, 25},
    {"DLSF", 1986, 10, 26},
    {"THAN", 1937, 11, 25},
    {"LEAP", 1904, 2, 29},
    // The Tuesday after the first Monday where November begins on a
    // Tuesday: the 2022 midterm election was on November 8.
    {"ELEC", 2022, 11, 8},
};

TEST(CivilRulesTest, KnownDaysOfTheRecord) {
  testing::ModelTimeZone new_york("America/New_York");
  LocalZone zone = ZoneOf(new_york, Hemisphere::kNorth);
  for (const KnownDay& known : kKnownDays) {
    Observances year = YearObservances(known.year, zone);
    std::vector<int> days;
    for (const Observance& o : year) {
      if (o.code == known.code) days.push_back(o.day);
    }
    if (known.month == 0) {
      EXPECT_TRUE(days.empty()) << known.code << " in " << known.year;
    } else {
      EXPECT_EQ(
          days,
          std::vector<int>{DayNumber({known.year, known.month, known.day})})
          << known.code << " in " << known.year;
    }
  }
}

TEST(CivilRulesTest, FridaysThe13thOf2026) {
  std::vector<CivilDate> found;
  for (const Observance& o : YearObservances(2026, FixedZone(0))) {
    if (o.code == "FR13") found.push_back(DateOfDayNumber(o.day));
  }
  EXPECT_EQ(found, (std::vector<CivilDate>{
                       {2026, 2, 13}, {2026, 3, 13}, {2026, 11, 13}}));
}

}  // namespace
}  // namespace feastel
