// Tests for FEASTEL.CAL as a whole: what a file may hold besides rows, a
// table of faulty files with the line and fault named, the file that cannot
// be read, and rows written, read back and looked up day by day.
#include "calendar/calendar_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "calendar/lookup_calendar.h"
#include "platform/failure.h"
#include "tests/support/calendar_round_trip.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::TempDir;
using testing::TrickleFile;

constexpr char kApril2027[] =
    "2027-04  1 FOOL, 15 IRS2 | 2-14 TAXDAY 15, 16-30 MOTHERS 39";
constexpr char kMay2027[] =
    "2027-05  9 MOTH, 31 MEMO | 1-8 MOTHERS 9, 10-30 MEMORIAL 31";

TEST(CalendarFileTest, RowsStandAmongCommentsBlankLinesAndLineEnds) {
  std::string text = std::string("\xEF\xBB\xBF# FEASTEL.CAL for a test\r\n") +
                     "\r\n" + "  \t\n" + kApril2027 + "   # tax month\r\n" +
                     "\t" + kMay2027;  // no line end after the last row
  LoadedCalendar loaded = ParseCalendarText(text);
  ASSERT_FALSE(loaded.problem) << loaded.problem->what;
  EXPECT_EQ(loaded.file.RowCount(), 2);
  EXPECT_TRUE(loaded.file.HasRow(2027, 5));
  EXPECT_FALSE(loaded.file.HasRow(2027, 6));
  EXPECT_FALSE(loaded.file.HasRow(2028, 4));
  std::optional<FileRow> april = loaded.file.RowFor(2027, 4);
  ASSERT_TRUE(april);
  EXPECT_EQ(FormatFileRow(*april), kApril2027);
  EXPECT_EQ(LookupFileRow(*april, 20),
            DayOutcome(Countdown{19, CountdownLabel::kMothers}));
  EXPECT_EQ(ParseCalendarText("").file.RowCount(), 0);
  EXPECT_FALSE(ParseCalendarText("# nothing yet\n\n").problem);
}

struct FaultyFile {
  std::string text;
  CalendarFileProblem problem;
};

// Names a case by the problem it expects (the default printer would read
// the padding bytes of the struct).
void PrintTo(const FaultyFile& c, std::ostream* os) {
  *os << "line " << c.problem.line << ": " << c.problem.what;
}

class FaultyFileTest : public ::testing::TestWithParam<FaultyFile> {};

TEST_P(FaultyFileTest, IsNeverHalfUsed) {
  LoadedCalendar loaded = ParseCalendarText(GetParam().text);
  ASSERT_TRUE(loaded.problem);
  EXPECT_EQ(*loaded.problem, GetParam().problem);
  EXPECT_EQ(loaded.file.RowCount(), 0);
  EXPECT_FALSE(loaded.file.HasRow(2027, 4));
}

const std::string kGood = std::string(kApril2027) + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, FaultyFileTest,
    ::testing::Values(
        FaultyFile{kGood + "# May\r\n2027-05  9 MOTH | 1-8 MOTHERS 9",
                   {3, "2027-05 does not cover day 10"}},
        FaultyFile{kGood + "\n" + kGood,
                   {3, "2027-04 has a row already, on line 1"}},
        FaultyFile{kGood + "2027-04  12 FOOL, 12 EAST | 1-30 TAXDAY 45\n",
                   {2, "2027-04 covers day 12 twice"}},
        FaultyFile{kGood + "2030-06 | 1-30 FATHERS 16\n",
                   {2, "2030-06 counts 0 days on day 16 (1 to 99 allowed)"}},
        FaultyFile{kGood + "2027-04 | 1-30 TAXDAY 45 # fine\r\nJune\r\n",
                   {2, "2027-04 has a row already, on line 1"}},
        FaultyFile{kGood + "June 2027\n",
                   {2,
                    "expected a row (YYYY-MM ...) or a setting (zone = NAME, "
                    "hemisphere = north or south, country = CC), found "
                    "\"June 2027\""}},
        FaultyFile{kGood + "# " + std::string(64 * 1024, 'x') + "\r\n",
                   {2, "line is longer than 64 KiB"}},
        FaultyFile{"\xEF\xBB\xBF\xEF\xBB\xBF" + kGood,
                   {1,
                    "not a calendar row: a row begins with its year and "
                    "month, as 2027-03"}}));

TEST(CalendarFileTest, ALineOfExactly64KiBIsNoFault) {
  std::string text(1, '#');
  text.append(64 * 1024 - 1, 'x').append("\r\n").append(kGood);
  EXPECT_FALSE(ParseCalendarText(text).problem);
}

TEST(CalendarFileTest, ReadsAFileOfManyYearsWholeHoweverItArrives) {
  std::string text;
  const std::string remark = "  # " + std::string(500, '-');
  for (int year = 1900; year <= 2099; ++year) {
    text += std::to_string(year) +
            "-04  1 FOOL, 15 IRS2 | 2-14 TAXDAY 15, "
            "16-30 MOTHERS 40" +
            remark + "\r\n";
  }
  ASSERT_GT(text.size(), 3 * 64 * 1024u / 2);
  TrickleFile file(text, 4093);
  LoadedCalendar loaded = ReadCalendarFile(file);
  ASSERT_FALSE(loaded.problem) << loaded.problem->what;
  EXPECT_EQ(loaded.file.RowCount(), 200);
  EXPECT_TRUE(loaded.file.HasRow(2099, 4));

  TrickleFile endless(kGood + std::string(200 * 1024, 'x') + "\n" + kGood,
                      4093);
  EXPECT_EQ(ReadCalendarFile(endless).problem,
            (CalendarFileProblem{2, "line is longer than 64 KiB"}));
}

// Fails every read as a bad disk would.
class UnreadableFile : public InputFile {
 public:
  std::size_t Read(char*, std::size_t) override {
    ThrowErrno(EIO, FileAction::kRead, "FEASTEL.CAL");
  }
};

TEST(CalendarFileTest, AFileThatCannotBeReadIsTheProblem) {
  UnreadableFile file;
  LoadedCalendar loaded = ReadCalendarFile(file);
  ASSERT_TRUE(loaded.problem);
  EXPECT_EQ(*loaded.problem,
            (CalendarFileProblem{
                0, "cannot be read: Input/output error (error 57)"}));
}

TEST(CalendarFileTest, TheBoardsFileIsFoundBesideTheConfiguration) {
  TempDir dir;
  testing::ScopedChdir here(dir.path());
  SystemFiles files;
  LoadedCalendar absent = LoadBoardCalendar(files);
  EXPECT_FALSE(absent.problem);
  EXPECT_EQ(absent.file.RowCount(), 0);

  // The name in any letter case, as FEASTEL.CFG's.
  testing::WriteFile(dir / "feastel.cal", kGood);
  EXPECT_TRUE(LoadBoardCalendar(files).file.HasRow(2027, 4));
  if (!testing::OnWindows()) {
    // Two files that both answer to the name: neither is taken silently.
    testing::WriteFile(dir / "Feastel.Cal", "");
    LoadedCalendar both = LoadBoardCalendar(files);
    ASSERT_TRUE(both.problem);
    EXPECT_EQ(both.file.RowCount(), 0);
    std::filesystem::remove(dir / "Feastel.Cal");
  }
  std::filesystem::remove(dir / "feastel.cal");
  testing::WriteFile(dir / "FEASTEL.CAL", kGood);
  EXPECT_TRUE(LoadBoardCalendar(files).file.HasRow(2027, 4));

  std::filesystem::remove(dir / "FEASTEL.CAL");
  std::filesystem::create_directory(dir / "FEASTEL.CAL");
  LoadedCalendar directory = LoadBoardCalendar(files);
  ASSERT_TRUE(directory.problem);
  EXPECT_EQ(directory.problem->what,
            "cannot be read: Is a directory (error 75)");
}

// The built-in year rows, as rows of four-digit years (February cut to the
// year's real length), must read back and decide every day as the tables do.
TEST(CalendarFileTest, BuiltInYearRowsReadBackDayForDay) {
  std::vector<FileRow> rows;
  for (int full_year = 1994; full_year <= 2005; ++full_year) {
    for (int month = 1; month <= 12; ++month) {
      const CalendarRow& built_in = BuiltInRow(full_year % 100, month);
      if (built_in.year == kDefaultYear) continue;
      FileRow& row = rows.emplace_back(FileRow{full_year, month, {}, {}});
      int last_day = DaysInMonth(full_year, month);
      for (const HolidayDay& holiday : built_in.holidays) {
        if (holiday.day == 0 || holiday.day > last_day) continue;
        row.holidays.push_back({holiday.day, std::string(holiday.code),
                                std::string(holiday.second_code)});
      }
      for (const CountdownSegment& segment : built_in.segments) {
        if (segment.first_day == 0) continue;
        row.segments.push_back({segment.first_day,
                                std::min(segment.last_day, last_day),
                                segment.label,
                                segment.base,
                                {},
                                {}});
      }
    }
  }
  ASSERT_GT(rows.size(), 100u);
  EXPECT_EQ(
      testing::RoundTripMismatches(rows,
                                   [](const LocalDate& date) {
                                     return LookupCalendar(MakeDateParts(date));
                                   }),
      std::vector<std::string>{});
}

TEST(CalendarFileTest, TheExampleBoardsFileIsClean) {
  std::string path =
      std::string(FEASTEL_SOURCE_DIR) + "/examples/board/FEASTEL.CAL";
  ASSERT_TRUE(testing::FileExists(path));
  LoadedCalendar loaded = ParseCalendarText(testing::ReadFile(path));
  ASSERT_FALSE(loaded.problem)
      << "line " << loaded.problem->line << ": " << loaded.problem->what;
  // One row of the operator's own; settings shown but left to the board.
  EXPECT_EQ(loaded.file.RowCount(), 1);
  EXPECT_TRUE(loaded.file.HasRow(2027, 1));
  EXPECT_EQ(loaded.settings.zone, "");
  EXPECT_FALSE(loaded.settings.hemisphere);
}

TEST(CalendarFileTest, ObservancesAndRowsThatCountToThem) {
  LoadedCalendar loaded = ParseCalendarText(
      "2027-09  6 LABO, 15 ANNV | 1-5 LABOR 6, 7-14 ANNV 15, 16-30 "
      "HALLOWEEN 61\n"
      "observe ANNV 09-15 countdown 30 \"our 30th birthday\"\n"
      "observe OCT 10-15\n");
  ASSERT_FALSE(loaded.problem) << loaded.problem->what;
  ASSERT_EQ(loaded.observances.size(), 2u);
  EXPECT_EQ(loaded.observances[0].code, "ANNV");
  EXPECT_EQ(loaded.observances[0].line, 2);
  EXPECT_EQ(
      LookupCalendar(loaded.file, NoRowRules{}, MakeDateParts({2027, 9, 10})),
      DayOutcome(
          Countdown{5, CountdownLabel::kChristmas, "our 30th birthday"}));
  std::optional<FileRow> row = loaded.file.RowFor(2027, 9);
  ASSERT_TRUE(row);
  EXPECT_EQ(FormatFileRow(*row),
            "2027-09  6 LABO, 15 ANNV | 1-5 LABOR 6, 7-14 ANNV 15, 16-30 "
            "HALLOWEEN 61");

  struct Faulty {
    const char* text;
    CalendarFileProblem problem;
  };
  const Faulty cases[] = {
      {"2027-09  6 LABO | 1-5 LABOR 6, 7-30 ANNV 31\n"
       "observe ANNV 09-15\n",
       {1,
        "countdown label \"ANNV\" is neither a built-in label nor the code "
        "of an observance with a countdown"}},
      {"observe ANNV 09-31\n",
       {1,
        "unknown date rule \"09-31\"; write MM-DD, \"3rd mon of 01\", "
        "\"last mon of 05\", \"mon on/after 05-18\" or \"easter+1\""}},
      {"2027-09  6 LABO | 1-5 LABOR 6, 7-30 ANN-V 31\n",
       {1, "2027-09 unknown countdown label \"ANN-V\""}},
  };
  for (const Faulty& c : cases) {
    LoadedCalendar faulty = ParseCalendarText(c.text);
    ASSERT_TRUE(faulty.problem) << c.text;
    EXPECT_EQ(faulty.problem->what, c.problem.what) << c.text;
    EXPECT_EQ(faulty.problem->line, c.problem.line) << c.text;
    EXPECT_TRUE(faulty.observances.empty()) << "used whole or not at all";
  }
}

TEST(CalendarFileTest, SettingsBesideTheRows) {
  LoadedCalendar loaded = ParseCalendarText(
      "# Dates are local to Europe/Berlin (TZ); UTC offsets seen: +01:00\n"
      "ZONE = Australia/Sydney  # the board's own\n"
      "hemisphere=South\n");
  ASSERT_FALSE(loaded.problem) << loaded.problem->what;
  EXPECT_EQ(loaded.file.RowCount(), 0);
  EXPECT_EQ(loaded.settings.zone, "Australia/Sydney");
  EXPECT_EQ(loaded.settings.hemisphere, Hemisphere::kSouth);
  EXPECT_EQ(loaded.settings.rows_zone, "Europe/Berlin");
  EXPECT_EQ(ParseCalendarText("zone = CST6CDT\n").settings.zone, "CST6CDT");
  EXPECT_EQ(ParseCalendarText("# Dates are local to TZ=America/New_York "
                              "(UTC offsets seen: -05:00, -04:00)\n")
                .settings.rows_zone,
            "America/New_York");

  struct Faulty {
    const char* text;
    const char* what;
  };
  const Faulty cases[] = {
      {"zone = Europe/Berlin\nzone = Europe/Paris\n", "zone is set twice"},
      {"hemisphere = up\n", "hemisphere \"up\" is neither north nor south"},
      {"zone = ../../etc/passwd\n",
       "zone \"../../etc/passwd\" is not a zone name such as Europe/Berlin "
       "or a rule such as CST6CDT"},
      {"zone = /etc/passwd\n",
       "zone \"/etc/passwd\" is not a zone name such as Europe/Berlin or a "
       "rule such as CST6CDT"},
      {"zone =\n",
       "zone \"\" is not a zone name such as Europe/Berlin or a rule such as "
       "CST6CDT"},
      {"region = CA\n",
       "unknown setting \"region\" (the settings are zone, hemisphere and "
       "country)"},
      {"country = CA\ncountry = GB\n", "country is set twice"},
      {"country = ../GB\n",
       "country \"../GB\" is not a country set's code such as GB (2 to 8 "
       "letters and digits)"},
      {"country = con\n",
       "country \"con\" is not a country set's code such as GB (2 to 8 "
       "letters and digits)"},
      {"zone Europe/Berlin\n",
       "expected a row (YYYY-MM ...) or a setting (zone = NAME, hemisphere = "
       "north or south, country = CC), found \"zone Europe/Berlin\""},
  };
  for (const Faulty& c : cases) {
    LoadedCalendar faulty = ParseCalendarText(c.text);
    ASSERT_TRUE(faulty.problem) << c.text;
    EXPECT_EQ(faulty.problem->what, c.what) << c.text;
    EXPECT_EQ(faulty.settings.zone, "") << "used whole or not at all";
  }
}

}  // namespace
}  // namespace feastel
