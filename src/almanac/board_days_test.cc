// The board's rules made dates, against a calendar of the years (dates
// checked with python-dateutil's weekday and Easter arithmetic).
#include "almanac/board_days.h"

#include <gtest/gtest.h>

#include "calendar/iso_date.h"

namespace feastel {
namespace {

// One rule line and its date as ISO text in each of three years.
struct RuleDates {
  const char* line;
  const char* in2026;  // "" where the rule gives no day
  const char* in2027;
  const char* in2028;
};

// An absent day becomes the empty text, so it compares equal with the table's "" entries.
std::string DateText(const std::optional<int>& day) {
  if (!day) return "";
  CivilDate date = DateOfDayNumber(*day);
  return FormatIsoDate({date.year, date.month, date.day});
}

TEST(BoardDaysTest, EachRuleOverSeveralYears) {
  // Among the cases: a fifth Saturday of May that 2028 lacks, an Easter offset that lands on
  // February 29, 2028, and a year range that admits 2027 alone.
  const RuleDates rules[] = {
      {"observe X 03-02", "2026-03-02", "2027-03-02", "2028-03-02"},
      {"observe X 02-29", "", "", "2028-02-29"},
      {"observe X 3rd mon of 01", "2026-01-19", "2027-01-18", "2028-01-17"},
      {"observe X last mon of 05", "2026-05-25", "2027-05-31", "2028-05-29"},
      {"observe X 5th sat of 05", "2026-05-30", "2027-05-29", ""},
      {"observe X 5th fri of 02", "", "", ""},
      {"observe X mon on/before 05-24", "2026-05-18", "2027-05-24",
       "2028-05-22"},
      {"observe X mon on/after 05-18", "2026-05-18", "2027-05-24",
       "2028-05-22"},
      {"observe X fri on/after 07-24", "2026-07-24", "2027-07-30",
       "2028-07-28"},
      {"observe X easter+1", "2026-04-06", "2027-03-29", "2028-04-17"},
      {"observe X easter-47", "2026-02-17", "2027-02-09", "2028-02-29"},
      {"observe X 03-02 from 2027 to 2027", "", "2027-03-02", ""},
  };
  for (const RuleDates& rule : rules) {
    BoardObservance observance;
    // The test takes a false result from ParseObservance as a line parsed without problem, and
    // stops at the first line that is not.
    ASSERT_FALSE(ParseObservance(rule.line, observance)) << rule.line;
    EXPECT_EQ(DateText(BoardDay(observance, 2026)), rule.in2026) << rule.line;
    EXPECT_EQ(DateText(BoardDay(observance, 2027)), rule.in2027) << rule.line;
    EXPECT_EQ(DateText(BoardDay(observance, 2028)), rule.in2028) << rule.line;
  }
}

TEST(BoardDaysTest, ADayMovedIntoAnotherYearCountsThere) {
  BoardObservance early;
  // 110 days before Easter is far enough back to leave the calendar year.
  ASSERT_FALSE(ParseObservance("observe ADV easter-110", early));
  std::vector<BoardObservance> board = {early};
  Observances in2027;
  // Adding for 2027 tries the rules of 2026, 2027 and 2028 and keeps only the day that lands in
  // 2027.
  AddBoardObservances(2027, board, in2027);
  // Easter 2028 is April 16: 110 days before is December 28, 2027, and
  // Easter 2027 (March 28) less 110 days lies in 2026.
  ASSERT_EQ(in2027.size(), 1u);
  EXPECT_EQ(DateText(in2027[0].day), "2027-12-28");
}

}  // namespace
}  // namespace feastel
