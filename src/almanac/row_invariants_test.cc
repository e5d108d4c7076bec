// Checks that every generated row of 1900 to 2099 keeps the rules of the
// built-in rows, and that every count is the true number of days to a day
// that holds its holiday.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "almanac/civil_date.h"
#include "almanac/year_rows.h"
#include "calendar/built_in_codes.h"
#include "calendar/month_length.h"

namespace feastel {
namespace {

// The code of the holiday each countdown name counts to.
const std::map<CountdownLabel, std::string> kTargetCodes = {
    {CountdownLabel::kValentines, "VALE"},
    {CountdownLabel::kStPatricks, "STPA"},
    {CountdownLabel::kEaster, "EAST"},
    {CountdownLabel::kMothers, "MOTH"},
    {CountdownLabel::kMemorial, "MEMO"},
    {CountdownLabel::kFathers, "FATH"},
    {CountdownLabel::kIndependence, "INDE"},
    {CountdownLabel::kLabor, "LABO"},
    {CountdownLabel::kHalloween, "HALL"},
    {CountdownLabel::kThanksgiving, "THAN"},
    {CountdownLabel::kChristmas, "XMAS"},
    {CountdownLabel::kNewYears, "NEWY"},
    {CountdownLabel::kTaxDay, "IRS2"},
    {CountdownLabel::kArmageddon, "DDAY"},
};

class RowInvariantsTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    for (int year = 1900; year <= 2099; ++year) {
      for (FileRow& row : YearRows(year, FixedZone(GetParam()))) {
        rows_[{year, row.month}] = std::move(row);
      }
    }
  }

  // The codes of a day, first and second; empty on a countdown day.
  std::vector<std::string> CodesOn(int day_number) const {
    CivilDate date = DateOfDayNumber(day_number);
    if (date.year > 2099) return {"NEWY"};  // beyond the span: January 1
    for (const FileHoliday& h : rows_.at({date.year, date.month}).holidays) {
      if (h.day == date.day) return {h.code, h.second_code};
    }
    return {};
  }

  void CheckHolidays(const FileRow& row, int length) const {
    int previous = 0;
    for (const FileHoliday& h : row.holidays) {
      EXPECT_GT(h.day, previous);
      EXPECT_LE(h.day, length);
      EXPECT_TRUE(IsBuiltInCode(h.code)) << h.code;
      EXPECT_TRUE(h.second_code.empty() || IsBuiltInCode(h.second_code))
          << h.second_code;
      EXPECT_NE(h.code, h.second_code);
      EXPECT_TRUE(h.second_code.empty() || h.code != "FULL") << "FULL first";
      previous = h.day;
    }
  }

  void CheckDays(const FileRow& row, int length) const {
    int month_start = DayNumber({row.year, row.month, 1});
    for (int day = 1; day <= length; ++day) {
      bool holiday = !CodesOn(month_start + day - 1).empty();
      int holding = 0;
      for (const FileSegment& s : row.segments) {
        if (s.first_day > day || day > s.last_day) continue;
        ++holding;
        if (holiday) continue;
        int count = s.base - day;
        EXPECT_TRUE(count >= 1 && count <= 99) << count;
        std::vector<std::string> target =
            CodesOn(month_start + day - 1 + count);
        EXPECT_TRUE(std::find(target.begin(), target.end(),
                              kTargetCodes.at(s.label)) != target.end())
            << row.year << "-" << row.month << "-" << day << ": " << count
            << " days to " << CountdownLabelText(s.label);
      }
      EXPECT_TRUE(holiday || holding == 1)
          << row.year << "-" << row.month << "-" << day << " in " << holding
          << " segments";
    }
  }

  void CheckSegments(const FileRow& row, int length) const {
    int previous_last = 0;
    for (const FileSegment& s : row.segments) {
      EXPECT_GT(s.first_day, previous_last)
          << "segments overlap or are out of order";
      EXPECT_LE(s.first_day, s.last_day);
      EXPECT_LE(s.last_day, length);
      previous_last = s.last_day;
    }
  }

  std::map<std::pair<int, int>, FileRow> rows_;
};

TEST_P(RowInvariantsTest, EveryRowKeepsTheRulesOfTheBuiltInRows) {
  ASSERT_EQ(rows_.size(), 200u * 12);
  for (const auto& [key, row] : rows_) {
    ASSERT_EQ(row.year, key.first);
    ASSERT_EQ(row.month, key.second);
    int length = DaysInMonth(row.year, row.month);
    CheckHolidays(row, length);
    CheckSegments(row, length);
    CheckDays(row, length);
    if (HasFailure()) FAIL() << "in " << FormatFileRow(row);
  }
}

// UTC-6 and UTC+14, the zones farthest apart that move full moons.
INSTANTIATE_TEST_SUITE_P(Zones, RowInvariantsTest,
                         ::testing::Values(-6 * 3600, 14 * 3600));

}  // namespace
}  // namespace feastel
