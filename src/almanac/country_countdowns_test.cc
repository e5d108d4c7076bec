// Days under a country set: the set's days in place of the US civil ones,
// the codes of a shared day in order, and which countdown a day shows.
#include "almanac/country_countdowns.h"

#include <gtest/gtest.h>

#include "almanac/computed_rows.h"
#include "tests/support/observance_days.h"

namespace feastel {
namespace {

using enum CountdownLabel;

using testing::ExpectDays;
using testing::ExpectedDay;
using testing::ObservanceLines;

// A set in the style of the shipped ones. 2027: Easter is March 28, so
// Easter Monday March 29 and Mothering Sunday March 7; the full moons in
// UTC fall on June 19, July 18, August 17, September 15, October 15; the
// June solstice is June 21. In 2038 Easter is April 25.
CountrySet TestSet() {
  return {"XX", "Testland", "countries/XX.CAL",
          ObservanceLines({
              "observe EMON easter+1 title \"Easter Monday\"",
              "observe MOTH easter-21",
              "observe ANZA 04-25 countdown 30 \"ANZAC Day\"",
              "observe SPRB last mon of 05 countdown 20 \"Bank Holiday\"",
              "observe SUMB last mon of 08 countdown 40 \"Bank Holiday\"",
              "observe BOXD 12-26",
              "observe GUYF 11-05 countdown 5 \"Bonfire Night\"",
          })};
}

TEST(CountryCountdownsTest, TheSetsDaysReplaceTheUsCivilDays) {
  ComputedRows rules(FixedZone(0), {}, TestSet());
  const ExpectedDay days[] = {
      {{2027, 3, 7}, HolidayToday{"MOTH", ""}, "the set's rule for a code"},
      {{2027, 5, 9},
       Countdown{11, kFullMoon},
       "no US Mother's Day, the bank holiday not started: the full moon"},
      {{2027, 7, 4}, Countdown{14, kFullMoon}, "no Independence Day"},
      {{2027, 11, 25}, Countdown{30, kChristmas}, "no Thanksgiving"},
      {{2027, 12, 26}, HolidayToday{"BOXD", ""}, "the set's own code"},
      {{2027, 3, 17}, HolidayToday{"STPA", ""}, "shared days stay"},
      {{2027, 10, 31}, HolidayToday{"HALL", ""}, "shared days stay"},
      {{2027, 11, 11}, Countdown{44, kChristmas}, "no Veterans Day"},
  };
  ExpectDays(rules, days);
}

TEST(CountryCountdownsTest, NearestStartedCountdownAndTheFullMoonBetween) {
  ComputedRows rules(
      FixedZone(0),
      ObservanceLines({"observe ANNV 06-28 countdown 10 \"Our Birthday\"",
                       "observe TIE 08-30 countdown 3 \"Tie Day\""}),
      TestSet());
  const std::string kBank = "  Bank Holiday   ";
  const std::string kAnzac = "    ANZAC Day    ";
  const ExpectedDay days[] = {
      {{2027, 3, 18}, Countdown{10, kEaster}, "Easter after St. Patrick's"},
      {{2027, 3, 30}, Countdown{26, kChristmas, kAnzac}, "ANZAC started"},
      {{2027, 3, 25}, Countdown{3, kEaster}, "Easter nearer than ANZAC"},
      {{2027, 5, 10}, Countdown{10, kFullMoon}, "20 days: not yet"},
      {{2027, 5, 11}, Countdown{20, kChristmas, kBank}, "its first day"},
      {{2027, 6, 1}, Countdown{18, kFullMoon}, "none started: the moon"},
      {{2027, 6, 17}, Countdown{2, kFullMoon}, "the moon, board's not yet"},
      {{2027, 6, 18},
       Countdown{10, kChristmas, "  Our Birthday   "},
       "the board's started"},
      {{2027, 6, 29}, Countdown{19, kFullMoon}, "after it, the moon again"},
      {{2027, 7, 21}, Countdown{40, kChristmas, kBank}, "40 days ahead"},
      {{2027, 8, 27},
       Countdown{3, kChristmas, "     Tie Day     "},
       "as near as the set's: the board's"},
      {{2027, 8, 30}, HolidayToday{"TIE", "SUMB"}, "the board's code first"},
      {{2027, 9, 1}, Countdown{60, kHalloween}, "built-in within 99 days"},
      {{2027, 11, 1},
       Countdown{4, kChristmas, "  Bonfire Night  "},
       "nearer than Christmas"},
      {{2027, 12, 27}, Countdown{5, kNewYears}, "the New Year"},
  };
  ExpectDays(rules, days);
}

TEST(CountryCountdownsTest, AShortCountdownStartsOnItsFirstDay) {
  // Easter 2038 is April 25, on ANZAC Day: both codes, the set's first.
  ComputedRows rules(FixedZone(0), {}, TestSet());
  const ExpectedDay days[] = {
      {{2038, 4, 25}, HolidayToday{"ANZA", "EAST"}, "the set's code first"},
      {{2038, 4, 24},
       Countdown{1, kChristmas, "    ANZAC Day    "},
       "of two as near, the set's"},
      {{2027, 3, 24}, Countdown{4, kEaster}, "Easter nearer"},
  };
  ExpectDays(rules, days);
}

}  // namespace
}  // namespace feastel
