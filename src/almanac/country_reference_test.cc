// Each country set against the public holidays of python3-holidays for
// 2000 to 2060 (tests/reference/countries.tsv, made once by
// tools/make_country_reference.py), in both directions, on the rows the
// bulletin is decided by, with the deliberate differences listed apart.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "almanac/year_rows.h"
#include "calendar/country_set.h"
#include "tests/support/reference_tables.h"

namespace feastel {
namespace {

constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2060;

using testing::ReadTabTable;

CountrySet SetOf(const std::string& code) {
  std::string path =
      std::string(FEASTEL_SOURCE_DIR) + "/countries/" + code + ".CAL";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  LoadedCountrySet loaded = ParseCountrySet(code, path, text.str());
  if (!loaded.set) throw std::runtime_error(*loaded.problem);
  return *loaded.set;
}

// The codes each day of 2000 to 2060 keeps in the set's computed rows, by
// ISO date.
std::map<std::string, std::set<std::string>> KeptCodes(const CountrySet& set) {
  std::map<std::string, std::set<std::string>> kept;
  LocalZone zone = FixedZone(0);
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (const FileRow& row : YearRows(year, zone, {{}, &set})) {
      for (const FileHoliday& holiday : row.holidays) {
        std::string date = testing::IsoText({row.year, row.month, holiday.day});
        kept[date].insert(holiday.code);
        if (!holiday.second_code.empty()) {
          kept[date].insert(holiday.second_code);
        }
      }
    }
  }
  return kept;
}

class CountryReferenceTest : public ::testing::TestWithParam<const char*> {};

TEST_P(CountryReferenceTest, EveryPublicHolidayOnItsDateBothWays) {
  const std::string country = GetParam();
  CountrySet set = SetOf(country);
  std::map<std::string, std::set<std::string>> kept = KeptCodes(set);
  auto has = [&kept](const std::string& date, const std::string& code) {
    auto day = kept.find(date);
    return day != kept.end() && day->second.contains(code);
  };
  std::set<std::pair<std::string, std::string>> reference;  // date, code
  int checked = 0;
  for (const auto& line : ReadTabTable("countries.tsv")) {
    if (line.at(0) != country) continue;
    reference.insert({line.at(1), line.at(2)});
    EXPECT_TRUE(has(line.at(1), line.at(2)))
        << country << " " << line.at(1) << ": no " << line.at(2) << " for "
        << line.at(3);
    ++checked;
  }
  EXPECT_GT(checked, 300) << "too few reference days for " << country;
  for (const auto& line : ReadTabTable("country_differences.tsv")) {
    if (line.at(0) != country || line.at(2) == "-") continue;
    if (line.at(3) == "added") {
      reference.insert({line.at(1), line.at(2)});
      EXPECT_TRUE(has(line.at(1), line.at(2)))
          << country << " " << line.at(1) << ": added " << line.at(2)
          << " is not there";
    } else {
      EXPECT_FALSE(has(line.at(1), line.at(2)))
          << country << " " << line.at(1) << ": omitted " << line.at(2)
          << " is there: " << line.at(4);
    }
  }
  std::set<std::string> kinds_known, public_codes;
  for (const auto& line : ReadTabTable("country_codes.tsv")) {
    if (line.at(0) != country) continue;
    kinds_known.insert(line.at(1));
    if (line.at(2) == "public") public_codes.insert(line.at(1));
  }
  for (const BoardObservance& observance : set.observances) {
    EXPECT_TRUE(kinds_known.contains(observance.code))
        << country << " line " << observance.line << ": " << observance.code
        << " is neither public nor observance in country_codes.tsv";
  }
  for (const auto& [date, codes] : kept) {
    for (const std::string& code : codes) {
      if (!public_codes.contains(code)) continue;
      EXPECT_TRUE(reference.contains({date, code}))
          << country << " " << date << ": " << code
          << " is no public holiday there in the reference";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, CountryReferenceTest,
                         ::testing::Values("AU", "CA", "DE", "GB", "IE", "NZ"));

}  // namespace
}  // namespace feastel
