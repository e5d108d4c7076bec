// Tests for the year report: one line per day, and the screens the year's
// holidays need that the screen directory lacks.
#include "preview/year_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "calendar/month_length.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ScopedChdir;
using testing::TempDir;
using testing::WriteFile;

// Each built-in code gets .ANS, .ASC and .RIP screens under art/. Operator holiday ZZZZ has no
// screens written, so it is the only one that can be missing. Operator XMAS is placed on 12-24.
class YearReportTest : public ::testing::Test {
 protected:
  YearReportTest() {
    // The screens are found by relative path, so the tests that look them up first enter `dir_`
    // with ScopedChdir.
    std::filesystem::create_directory(dir_ / "art");
    // Every built-in holiday of a year without rows of its own.
    for (const char* code :
         {"NEWY", "GROU", "LINC", "VALE", "WASH", "STPA", "SPRI", "FOOL",
          "IRS2", "FLAG", "INDE", "HALL", "VETS", "XMEV", "XMAS", "NYEV"}) {
      for (const char* extension : {".ANS", ".ASC", ".RIP"}) {
        WriteFile(dir_ / "art/" + code + extension, "screen");
      }
    }
    // A backslash directory, as the config writes it; the expected missing paths use "/".
    config_.screen_dir = "art\\";
    // A RIP output that is not NONE makes .RIP screens needed.
    config_.rip_out = "DAILY.RIP";
    config_.user_holidays[0] = {"ZZZZ", "06-01"};
    config_.user_holidays[1] = {"XMAS", "12-24"};
  }

  TempDir dir_;
  Config config_;
  SystemFiles files_;
};

TEST_F(YearReportTest, OneLinePerDayInOrder) {
  std::vector<std::string> lines =
      YearLines(config_, CalendarFile{}, NoRowRules{}, 2024);
  // 2024 is a leap year, so it has 366 lines; 2026 below has 365.
  ASSERT_EQ(lines.size(), 366u);
  EXPECT_EQ(lines.front().substr(0, 12), "2024-01-01  ");
  // Index 152 is June 1 in 2024 (31+29+31+30+31 days before it). The operator's ZZZZ has no named
  // observance, so only the weekday appears in the note.
  EXPECT_EQ(lines[152], "2024-06-01  holiday ZZZZ  (Saturday)");
  // Index 358 is December 24 (335 days through November, plus 23). The operator's XMAS on that day
  // is noted by its code's name.
  EXPECT_EQ(lines[358], "2024-12-24  holiday XMAS  (Tuesday, Christmas Day)");
  EXPECT_EQ(lines.back(),
            "2024-12-31  holiday NYEV  (Tuesday, New Year's Eve)");
  EXPECT_EQ(YearLines(config_, CalendarFile{}, NoRowRules{}, 2026).size(),
            365u);
}

TEST_F(YearReportTest, ListsTheOperatorsMissingScreensOnce) {
  ScopedChdir here(dir_.path());
  // A lower-case file is found ignoring case, so ZZZZ.ASC is not missing; only .ANS and .RIP are.
  WriteFile(dir_ / "art/zzzz.asc", "screen");    // another case still counts
  // The second date for ZZZZ adds no entries, and the earliest date, June 1, stays.
  config_.user_holidays[2] = {"ZZZZ", "07-01"};  // needed again in July
  std::vector<MissingScreen> missing =
      MissingScreens(files_, config_, CalendarFile{}, NoRowRules{}, 2026);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0].path, "art/ZZZZ.ANS");
  EXPECT_EQ(missing[1].path, "art/ZZZZ.RIP");
  EXPECT_EQ(missing[0].first_needed.month, 6);
  EXPECT_EQ(missing[0].first_needed.day, 1);
}

TEST_F(YearReportTest, RipScreensAreNotNeededWithRipOff) {
  ScopedChdir here(dir_.path());
  // With RIP off, no .RIP screen is needed. zzzz.asc is not written in this test, so .ASC is
  // missing instead.
  config_.rip_out = "NONE";
  std::vector<MissingScreen> missing =
      MissingScreens(files_, config_, CalendarFile{}, NoRowRules{}, 2026);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0].path, "art/ZZZZ.ANS");
  EXPECT_EQ(missing[1].path, "art/ZZZZ.ASC");
}

// Rules that reach the years 1900 to 2099, as the almanac's do.
class ReachingRules : public RowRules {
 public:
  bool Reaches(int year) const override { return year >= 1900 && year <= 2099; }
  std::optional<FileRow> ComputedRow(int, int) const override {
    return std::nullopt;
  }
};

TEST(RowSourceLinesTest, SaysWhichRowsServedTheYear) {
  const ReachingRules rules;
  const std::string zone = "Europe/Berlin (TZ)";
  // File rows exist only for July, August and December 2027.
  LoadedCalendar calendar = ParseCalendarText(
      "2027-07  4 INDE | 1-3 INDEPENDENCE 4, 5-31 LABOR 68\n"
      "2027-08 | 1-31 LABOR 37\n"
      "2027-12  25 XMAS | 1-24 CHRISTMAS 25, 26-31 NEWYEARS 32\n");
  ASSERT_FALSE(calendar.problem);
  // 2026 has no file rows and the rules reach it, so computed rows serve every month and no advice
  // follows.
  EXPECT_EQ(RowSourceLines(calendar, rules, zone, 2026),
            (std::vector<std::string>{"Calendar rows for 2026: computed for "
                                      "Europe/Berlin (TZ) for every month."}));
  // No month of 1994 comes from FEASTEL.CAL, so the advice is to append the year.
  EXPECT_EQ(
      RowSourceLines(calendar, rules, zone, 1994),
      (std::vector<std::string>{
          "Calendar rows for 1994: default rows for 01-06, 10, built-in "
          "rows for 07-09, 11-12.",
          "Default rows lack the moving holidays (Easter, Thanksgiving, full "
          "moons and more); add them with \"feastel-calendar 1994 1994 >> "
          "FEASTEL.CAL\" or regenerate FEASTEL.CAL."}));
  // The file months and the computed months together leave no default month, so there is a single
  // line.
  EXPECT_EQ(RowSourceLines(calendar, rules, zone, 2027),
            (std::vector<std::string>{
                "Calendar rows for 2027: computed for Europe/Berlin (TZ) for "
                "01-06, 09-11, FEASTEL.CAL for 07-08, 12."}));
  // Beyond the rules' reach, every month falls to default rows and the line names the computed
  // range.
  EXPECT_EQ(RowSourceLines(calendar, rules, zone, 2150),
            (std::vector<std::string>{
                "Calendar rows for 2150: default rows for every month.",
                "Default rows lack the moving holidays (Easter, Thanksgiving, "
                "full moons and more); rows are computed for the years 1900 "
                "to 2099 alone."}));
  // Two rows for the same month give a problem, so the file is left out and the problem branch
  // speaks.
  LoadedCalendar faulty = ParseCalendarText(
      "1994-07  4 INDE | 1-3 INDEPENDENCE 4, 5-31 LABOR 68\n"
      "1994-07 | 1-31 LABOR 68\n");
  ASSERT_TRUE(faulty.problem);
  EXPECT_EQ(RowSourceLines(faulty, rules, zone, 1994)[1],
            "Default rows lack the moving holidays (Easter, Thanksgiving, "
            "full moons and more); FEASTEL.CAL is left out until the "
            "problem below is mended.");
  // Twelve rows, each spanning day 1 to DaysInMonth, so FEASTEL.CAL serves all of 2030 alone.
  std::string all_year;
  for (int month = 1; month <= 12; ++month) {
    char row[64];
    std::snprintf(row, sizeof row, "2030-%02d | 1-%d CHRISTMAS 99\n", month,
                  DaysInMonth(2030, month));
    all_year += row;
  }
  LoadedCalendar whole = ParseCalendarText(all_year);
  ASSERT_FALSE(whole.problem) << whole.problem->what;
  EXPECT_EQ(RowSourceLines(whole, rules, zone, 2030),
            (std::vector<std::string>{
                "Calendar rows for 2030: FEASTEL.CAL for every month."}));
}

}  // namespace
}  // namespace feastel
