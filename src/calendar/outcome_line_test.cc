// Tests for the preview's one-line outcome: codes as configured, countdown
// names without their centring blanks.
#include "calendar/outcome_line.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

constexpr LocalDate kDate{2026, 12, 12};

TEST(OutcomeLineTest, DescribesEachKindOfDay) {
  struct Case {
    DayOutcome outcome;
    const char* line;
  };
  const Case cases[] = {
      {HolidayToday{"XMEV", ""}, "2026-12-12  holiday XMEV"},
      {HolidayToday{"KING", "FULL"}, "2026-12-12  holiday KING + FULL"},
      {HolidayToday{"ANNV ", ""}, "2026-12-12  holiday \"ANNV \""},
      {HolidayToday{"", ""}, "2026-12-12  holiday \"\""},
      {Countdown{13, CountdownLabel::kChristmas},
       "2026-12-12  countdown 13 days to Christmas Day"},
      {Countdown{2, CountdownLabel::kNewYears},
       "2026-12-12  countdown 2 days to New Years Day"},
      {Countdown{1, CountdownLabel::kValentines},
       "2026-12-12  countdown Tomorrow is Valentines Day"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutcomeLine(kDate, c.outcome), c.line);
  }
}

TEST(OutcomeLineTest, NamesLoseOnlyTheirExtraBlanks) {
  EXPECT_EQ(PlainCountdownName(CountdownLabel::kValentines), "Valentines Day");
  EXPECT_EQ(PlainCountdownName(CountdownLabel::kStPatricks),
            "St. Patrick's Day");
  EXPECT_EQ(PlainCountdownName(CountdownLabel::kTaxDay), "Tax Day!");
  EXPECT_EQ(PlainCountdownName(CountdownLabel::kHalloween), "Halloween");
  EXPECT_EQ(PlainCountdownName(CountdownLabel::kIndependence),
            "Independence Day");
}

}  // namespace
}  // namespace feastel
