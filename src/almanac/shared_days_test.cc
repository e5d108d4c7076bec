// Pins the order of every pair of codes that share a day somewhere in 1900
// to 2099 (New York's dates) against a table: one day of each pair, in the
// order that the ranks listed in precedence.h give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "almanac/civil_date.h"
#include "almanac/year_rows.h"
#include "tests/support/model_zones.h"
#include "tests/support/reference_tables.h"

namespace feastel {
namespace {

struct SharedDay {
  CivilDate date;
  const char* first;
  const char* second;
};

// The first day of each pair in 1900 to 2099, the code shown first first,
// as the ranks of precedence.h order them.
constexpr SharedDay kSharedDays[] = {
    {{1900, 2, 14}, "VALE", "FULL"},  {{1900, 4, 13}, "GOOD", "FR13"},
    {{1900, 4, 14}, "PASS", "FULL"},  {{1900, 4, 15}, "EAST", "IRS2"},
    {{1900, 11, 6}, "ELEC", "FULL"},  {{1901, 9, 23}, "YOMK", "AUTU"},
    {{1901, 12, 25}, "XMAS", "FULL"}, {{1902, 2, 12}, "LINC", "ASHW"},
    {{1902, 2, 22}, "WASH", "FULL"},  {{1902, 3, 23}, "PALM", "FULL"},
    {{1902, 12, 25}, "XMAS", "HANU"}, {{1903, 3, 13}, "FR13", "FULL"},
    {{1903, 4, 12}, "EAST", "PASS"},  {{1904, 4, 1}, "FOOL", "GOOD"},
    {{1904, 12, 22}, "WINT", "FULL"}, {{1906, 10, 31}, "HALL", "FULL"},
    {{1907, 3, 29}, "GOOD", "FULL"},  {{1908, 3, 17}, "STPA", "FULL"},
    {{1908, 6, 14}, "FLAG", "FULL"},  {{1910, 6, 22}, "SUMM", "FULL"},
    {{1911, 9, 23}, "ROSH", "AUTU"},  {{1912, 2, 2}, "GROU", "FULL"},
    {{1912, 4, 1}, "FOOL", "FULL"},   {{1912, 5, 30}, "MEMO", "FULL"},
    {{1913, 3, 21}, "GOOD", "SPRI"},  {{1915, 1, 1}, "NEWY", "FULL"},
    {{1915, 9, 23}, "AUTU", "FULL"},  {{1917, 4, 1}, "FOOL", "PALM"},
    {{1917, 7, 4}, "INDE", "FULL"},   {{1918, 3, 31}, "EAST", "DLSS"},
    {{1919, 4, 15}, "IRS2", "PASS"},  {{1920, 11, 25}, "THAN", "FULL"},
    {{1921, 3, 20}, "PALM", "SPRI"},  {{1923, 2, 14}, "VALE", "ASHW"},
    {{1923, 4, 1}, "EAST", "FOOL"},   {{1924, 3, 20}, "SPRI", "FULL"},
    {{1924, 11, 11}, "VETS", "FULL"}, {{1925, 6, 21}, "FATH", "SUMM"},
    {{1927, 4, 15}, "IRS2", "GOOD"},  {{1928, 2, 22}, "WASH", "ASHW"},
    {{1930, 4, 13}, "PASS", "PALM"},  {{1931, 12, 24}, "XMEV", "FULL"},
    {{1933, 9, 4}, "LABO", "FULL"},   {{1933, 12, 31}, "NYEV", "FULL"},
    {{1935, 6, 16}, "FATH", "FULL"},  {{1937, 9, 6}, "ROSH", "LABO"},
    {{1940, 3, 17}, "STPA", "PALM"},  {{1941, 5, 11}, "MOTH", "FULL"},
    {{1943, 12, 22}, "HANU", "WINT"}, {{1954, 10, 12}, "COLU", "FULL"},
    {{1960, 2, 12}, "LINC", "FULL"},  {{1961, 4, 1}, "FOOL", "PASS"},
    {{1962, 4, 15}, "IRS2", "PALM"},  {{1962, 5, 19}, "ARME", "FULL"},
    {{1965, 4, 15}, "IRS2", "FULL"},  {{1989, 2, 20}, "PRES", "FULL"},
    {{1990, 4, 1}, "FOOL", "DLSS"},   {{1993, 4, 4}, "PALM", "DLSS"},
    {{1995, 1, 16}, "KING", "FULL"},  {{2013, 11, 28}, "THAN", "HANU"},
    {{2017, 3, 12}, "DLSS", "FULL"},  {{2033, 11, 6}, "DLSF", "FULL"},
    {{2047, 12, 13}, "HANU", "FR13"}, {{2048, 2, 29}, "LEAP", "FULL"},
    {{2076, 4, 19}, "EAST", "FULL"},  {{2096, 2, 29}, "LEAP", "ASHW"},
};

TEST(SharedDaysTest, EveryPairOfCodesOnOneDayKeepsItsOrder) {
  testing::ModelTimeZone new_york("America/New_York");
  LocalZone zone = ZoneOf(new_york, Hemisphere::kNorth);
  std::map<std::set<std::string>, std::pair<std::string, std::string>> order;
  for (const SharedDay& day : kSharedDays) {
    order[{day.first, day.second}] = {day.first, day.second};
    FileRow row = MonthRow(day.date.year, day.date.month, zone);
    std::pair<std::string, std::string> found;
    for (const FileHoliday& h : row.holidays) {
      if (h.day == day.date.day) found = {h.code, h.second_code};
    }
    EXPECT_EQ(found,
              std::make_pair(std::string(day.first), std::string(day.second)))
        << testing::IsoText(day.date);
  }
  std::set<std::set<std::string>> seen;
  for (int year = 1900; year <= 2099; ++year) {
    for (const FileRow& row : YearRows(year, zone)) {
      for (const FileHoliday& h : row.holidays) {
        if (h.second_code.empty()) continue;
        std::set<std::string> pair{h.code, h.second_code};
        seen.insert(pair);
        std::string shown = testing::IsoText({year, row.month, h.day}) + " " +
                            h.code + "+" + h.second_code;
        auto known = order.find(pair);
        if (known == order.end()) {
          ADD_FAILURE() << shown << ": a pair the table lacks";
          order[pair] = {h.code, h.second_code};  // named once
          continue;
        }
        EXPECT_EQ(known->second, std::make_pair(h.code, h.second_code))
            << shown;
      }
    }
  }
  EXPECT_EQ(seen.size(), order.size());
}

}  // namespace
}  // namespace feastel
