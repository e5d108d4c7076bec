// The rows the run computes a month at a time are the rows feastel-calendar
// lists for the whole year, day by day, read back as the run reads them.
#include "almanac/computed_rows.h"

#include <gtest/gtest.h>

#include "almanac/year_rows.h"
#include "calendar/decide_day.h"
#include "tests/support/calendar_round_trip.h"
#include "tests/support/model_zones.h"

namespace feastel {
namespace {

TEST(ComputedRowsTest, MonthByMonthAsTheYearsRows2006To2099) {
  testing::ModelTimeZone new_york("America/New_York");
  LocalZone zone = ZoneOf(new_york, Hemisphere::kNorth);
  ComputedRows rules(zone);
  std::vector<FileRow> rows;
  for (int year = 2006; year <= 2099; ++year) {
    for (FileRow& row : YearRows(year, zone)) rows.push_back(std::move(row));
  }
  EXPECT_EQ(testing::RoundTripMismatches(rows,
                                         [&rules](const LocalDate& date) {
                                           return DecideDay(
                                               Config{}, CalendarFile{}, rules,
                                               MakeDateParts(date));
                                         }),
            std::vector<std::string>{});
}

TEST(ComputedRowsTest, ReachesTheYearsOfTheCalendarFile) {
  ComputedRows rules(FixedZone(0));
  EXPECT_FALSE(rules.ComputedRow(1899, 12));
  EXPECT_TRUE(rules.ComputedRow(1900, 1));
  EXPECT_TRUE(rules.ComputedRow(2099, 12));
  EXPECT_FALSE(rules.ComputedRow(2100, 1));
  EXPECT_FALSE(rules.ComputedRow(2027, 13));
}

}  // namespace
}  // namespace feastel
