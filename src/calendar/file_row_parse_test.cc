// Tests for reading a FEASTEL.CAL row: the exact inverse of FormatFileRow,
// tolerant of blanks, and a table of faulty rows with what the operator
// is told about each.
#include "calendar/file_row_parse.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

FileRow Parsed(std::string_view text) {
  FileRow row;
  std::optional<std::string> problem = ParseFileRow(text, row);
  EXPECT_FALSE(problem) << text << ": " << problem.value_or("");
  return row;
}

const FileRow kMarch2027 = {2027,
                            3,
                            {{14, "DLSS", ""},
                             {17, "STPA", ""},
                             {21, "PALM", "FULL"},
                             {26, "GOOD", ""},
                             {28, "EAST", ""}},
                            {{1, 16, CountdownLabel::kStPatricks, 17},
                             {18, 27, CountdownLabel::kEaster, 28},
                             {29, 31, CountdownLabel::kTaxDay, 46}}};

TEST(FileRowParseTest, ReadsBackWhatFormatFileRowWrites) {
  const FileRow rows[] = {
      kMarch2027,
      // No holiday day; the operator's own codes; a count of 99.
      {2099, 12, {}, {{1, 31, CountdownLabel::kNewYears, 100}}},
      {1900,
       2,
       {{1, "bday2", "Z1234567"}, {28, "LEAP", ""}},
       {{2, 27, CountdownLabel::kValentines, 28}}},
      // Every day a holiday: nothing after the bar.
      {2024, 2, {}, {}},
  };
  FileRow all_holidays{2024, 2, {}, {}};
  for (int day = 1; day <= 29; ++day) {
    std::string code = "D";
    all_holidays.holidays.push_back(
        {day, code.append(std::to_string(day)), ""});
  }
  for (FileRow row : rows) {
    if (row.segments.empty()) row = all_holidays;
    std::string text = FormatFileRow(row);
    EXPECT_EQ(Parsed(text), row) << text;
  }
}

TEST(FileRowParseTest, BlanksAndTabsMayStandAnywhereBetweenItems) {
  for (std::string_view text : {
           "2027-03  14 DLSS, 17 STPA, 21 PALM+FULL, 26 GOOD, 28 EAST | "
           "1-16 STPATRICKS 17, 18-27 EASTER 28, 29-31 TAXDAY 46",
           "2027-03\t14\tDLSS ,17  STPA,\t21 PALM + FULL,26 GOOD ,28 EAST|1 - "
           "16 STPATRICKS\t17 ,18-27   EASTER 028,29-31 TAXDAY 46",
           "2027-03 14 DLSS,17 STPA,21 PALM+FULL,26 GOOD,28 EAST|1-16 "
           "STPATRICKS 17,18-27 EASTER 28,29-31 TAXDAY 46",
       }) {
    EXPECT_EQ(Parsed(text), kMarch2027) << text;
  }
  EXPECT_EQ(Parsed("2026-01|1-31 CHRISTMAS 99").segments.size(), 1u);
}

struct FaultyRow {
  std::string_view text;
  std::string_view problem;
};

class FaultyRowTest : public ::testing::TestWithParam<FaultyRow> {};

TEST_P(FaultyRowTest, NamesWhatIsWrong) {
  FileRow row;
  EXPECT_EQ(ParseFileRow(GetParam().text, row).value_or("(accepted)"),
            GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FaultyRowTest,
    ::testing::Values(
        FaultyRow{"27-03 | 1-31 EASTER 40",
                  "not a calendar row: a row begins with its year and month, "
                  "as 2027-03"},
        FaultyRow{"2027-3 | 1-31 EASTER 40",
                  "not a calendar row: a row begins with its year and month, "
                  "as 2027-03"},
        FaultyRow{"2027-031 | 1-31 EASTER 40",
                  "not a calendar row: a row begins with its year and month, "
                  "as 2027-03"},
        FaultyRow{"1899-12 | 1-31 NEWYEARS 33",
                  "year 1899 is outside 1900 to 2099"},
        FaultyRow{"2100-01 | 1-31 NEWYEARS 33",
                  "year 2100 is outside 1900 to 2099"},
        FaultyRow{"2027-13 | 1-31 EASTER 40", "month 13 does not exist"},
        FaultyRow{"2027-00 | 1-31 EASTER 40", "month 00 does not exist"},
        FaultyRow{"2027-03  1-31 EASTER 40",
                  "2027-03 holiday day \"1-31 EASTER 40\" is not DAY CODE or "
                  "DAY CODE+CODE"},
        FaultyRow{"2027-03  17 STPA",
                  "2027-03 has no \"|\" between the holiday days and the "
                  "countdown segments"},
        FaultyRow{"2027-03  17STPA | 1-16 STPATRICKS 17",
                  "2027-03 holiday day \"17STPA\" is not DAY CODE or DAY "
                  "CODE+CODE"},
        FaultyRow{"2027-03  17 ST-PA | 1-16 STPATRICKS 17",
                  "2027-03 code \"ST-PA\" is not 1 to 8 letters and digits"},
        FaultyRow{"2027-03  17 STPA+ABCDEFGHI | 1-16 STPATRICKS 17",
                  "2027-03 code \"ABCDEFGHI\" is not 1 to 8 letters and "
                  "digits"},
        FaultyRow{"2027-03  17 STPA+ | 1-16 STPATRICKS 17",
                  "2027-03 holiday day \"17 STPA+\" is not DAY CODE or DAY "
                  "CODE+CODE"},
        FaultyRow{"2027-03  17 STPA FULL | 1-16 STPATRICKS 17",
                  "2027-03 holiday day \"17 STPA FULL\" is not DAY CODE or DAY "
                  "CODE+CODE"},
        FaultyRow{"2027-03  17 STPA | 1-16 STPATRICKS",
                  "2027-03 countdown segment \"1-16 STPATRICKS\" is not "
                  "FIRST-LAST LABEL BASE"},
        FaultyRow{"2027-03  17 STPA | 1-16 STPATRICKS 17 | 18-31 EASTER 40",
                  "2027-03 countdown segment \"1-16 STPATRICKS 17\" is not "
                  "FIRST-LAST LABEL BASE"},
        FaultyRow{"2027-03  17 STPA | 1-16 StPatricks 17, 18-31 EASTER 40",
                  "2027-03 unknown countdown label \"StPatricks\""},
        FaultyRow{"2027-04  31 EAST | 1-30 TAXDAY 45", "2027-04 has no day 31"},
        FaultyRow{"2027-02 | 1-29 VALENTINES 40", "2027-02 has no day 29"},
        FaultyRow{"2027-04 | 0-30 TAXDAY 45", "2027-04 has no day 0"},
        FaultyRow{"2027-04 | 1-11 TAXDAY 15, 30-12 TAXDAY 45",
                  "2027-04 segment 30-12 runs backwards"},
        FaultyRow{"2027-04  12 FOOL, 12 EAST | 1-30 TAXDAY 45",
                  "2027-04 covers day 12 twice"},
        FaultyRow{"2027-04 | 1-12 TAXDAY 15, 12-30 MOTHERS 40",
                  "2027-04 covers day 12 twice"},
        FaultyRow{"2027-04 | 1-11 TAXDAY 15, 13-29 MOTHERS 40",
                  "2027-04 does not cover day 12"},
        FaultyRow{"2027-04  30 FOOL | 1-28 MOTHERS 40",
                  "2027-04 does not cover day 29"},
        // The month's last day, whatever the month's length.
        FaultyRow{"2027-04 | 1-29 TAXDAY 45", "2027-04 does not cover day 30"},
        FaultyRow{"2027-03 | 1-30 EASTER 40", "2027-03 does not cover day 31"},
        FaultyRow{"2027-02 | 1-27 VALENTINES 40",
                  "2027-02 does not cover day 28"},
        FaultyRow{"2028-02 | 1-28 VALENTINES 40",
                  "2028-02 does not cover day 29"},
        FaultyRow{"2027-12  24 XMEV | 1-23 CHRISTMAS 25, 25-30 NEWYEARS 33",
                  "2027-12 does not cover day 31"},
        FaultyRow{"2027-04 | 1-30 TAXDAY 15",
                  "2027-04 counts 0 days on day 15 (1 to 99 allowed)"},
        FaultyRow{"2027-04 | 1-30 MOTHERS 101",
                  "2027-04 counts 100 days on day 1 (1 to 99 allowed)"}));

TEST(FileRowParseTest, AHolidayDayInsideASegmentIsNotCounted) {
  // Day 15 is the holiday itself, so the segment never counts 0 there.
  FileRow row = Parsed("2027-04  15 IRS2 | 1-15 TAXDAY 15, 16-30 MOTHERS 40");
  EXPECT_EQ(row.holidays.size(), 1u);
}

}  // namespace
}  // namespace feastel
