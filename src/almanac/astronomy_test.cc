// Checks the full moons, equinoxes and solstices of 1900 to 2099 against the
// committed reference instants, each within two minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "almanac/moon_phases.h"
#include "almanac/seasons.h"
#include "tests/support/reference_tables.h"

namespace feastel {
namespace {

// The same two minutes both widen the search for each reference instant and bound the error
// allowed against it.
constexpr std::int64_t kTolerance = 120;  // seconds

TEST(AstronomyTest, FullMoonsMatchTheReferenceInstants) {
  std::vector<UtcSeconds> moons = FullMoons(1900, 2099);
  int checked = 0;
  for (const auto& entry : testing::ReadReferenceTable("full_moons.tsv")) {
    if (entry.date.year < 1900 || entry.date.year > 2099) continue;
    // lower_bound needs the computed moons in ascending order; it finds the first one no earlier
    // than two minutes before the reference, so if even that one is more than two minutes away, no
    // computed moon lies within the window.
    auto nearest =
        std::lower_bound(moons.begin(), moons.end(), entry.Utc() - kTolerance);
    ASSERT_NE(nearest, moons.end());
    EXPECT_LE(std::llabs(*nearest - entry.Utc()), kTolerance)
        << "full moon of " << testing::IsoText(entry.date) << " is "
        << (*nearest - entry.Utc()) << " s off";
    ++checked;
  }
  EXPECT_GT(checked, 2470);
  auto in_span = std::count_if(moons.begin(), moons.end(), [](UtcSeconds t) {
    return t >= -2208988800 && t < 4102444800;  // 1900-01-01 to 2100-01-01
  });
  // Equal counts mean the computation yields no more full moons between 1900 and 2099 than the
  // table has entries in that span.
  EXPECT_EQ(in_span, checked);
}

TEST(AstronomyTest, SeasonsMatchTheReferenceInstants) {
  const std::map<std::string, Season> kSeasons = {
      {"SPRI", Season::kMarchEquinox},
      {"SUMM", Season::kJuneSolstice},
      {"AUTU", Season::kSeptemberEquinox},
      {"WINT", Season::kDecemberSolstice}};
  int checked = 0;
  for (const auto& entry : testing::ReadReferenceTable("seasons.tsv")) {
    // at() throws for a code outside the four, so an unexpected table row fails the test instead
    // of being skipped.
    UtcSeconds start = SeasonStart(entry.date.year, kSeasons.at(entry.code));
    EXPECT_LE(std::llabs(start - entry.Utc()), kTolerance)
        << entry.code << " " << testing::IsoText(entry.date) << " is "
        << (start - entry.Utc()) << " s off";
    ++checked;
  }
  // Four instants for each of the 200 years.
  EXPECT_EQ(checked, 800);
}

}  // namespace
}  // namespace feastel
