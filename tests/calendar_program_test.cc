// Runs the built feastel-calendar: its arguments, its header and its rows,
// and the time zone it dates full moons in.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Runs feastel-calendar from the root directory with TZ=CST6 unless an environment is given, so
// full moons are dated in UTC-6 by default.
RunResult RunCalendar(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {
                          "TZ=CST6"}) {
  return RunProgram(FEASTEL_CALENDAR_BINARY, "/",
                    RunOptions{environment, arguments, "", -1});
}

// Splits on '\n' only, so each line keeps its '\r' and the CRLF checks below can see it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CalendarProgramTest, BadArgumentsAreUsageErrors) {
  // Each of these is refused with status 64: no year, years outside 1900 to 2099, or a range that
  // runs backwards. So are years not written as exactly four digits, a third year, an option
  // missing its value or given with a year, and an empty argument.
  const std::vector<std::vector<std::string>> kBad = {
      {},         {"1899"},
      {"2100"},   {"2027", "2026"},
      {"27"},     {"02027"},
      {"2027x"},  {"-2027"},
      {"+202"},   {"2027", "2028", "2029"},
      {"--year"}, {"--help", "2027"},
      {""},
  };
  for (const auto& arguments : kBad) {
    RunResult result = RunCalendar(arguments);
    EXPECT_EQ(result.exit_status, 64)
        << (arguments.empty() ? "" : arguments[0]);
    // The reason on one line, where help is on the next, nothing more.
    EXPECT_EQ(result.output.rfind("feastel-calendar: ", 0), 0u)
        << result.output;
    // The first newline must be the one before the help hint, so the reason fits on a single line.
    EXPECT_EQ(result.output.find('\n'),
              result.output.find("\nTry 'feastel-calendar --help' for the "
                                 "usage.\n"))
        << result.output;
    EXPECT_TRUE(result.output.ends_with("usage.\n")) << result.output;
  }
}

TEST(CalendarProgramTest, HelpAndVersion) {
  RunResult help = RunCalendar({"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.output.rfind("Usage: feastel-calendar [--calendar FILE] "
                              "[--country CC] FIRST [LAST]",
                              0),
            0u);
  // -h must print exactly what --help prints.
  RunResult short_help = RunCalendar({"-h"});
  EXPECT_EQ(short_help.exit_status, 0);
  EXPECT_EQ(short_help.output, help.output);
  RunResult version = RunCalendar({"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.output, "feastel-calendar " FEASTEL_VERSION "\n");
}

TEST(CalendarProgramTest, OutputThatCannotBeWrittenFails) {
  if (!FileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full takes the program's standard output, and every write to it fails as if the disk were
  // full; the status is 1, not a usage error.
  RunResult result =
      RunProgram(FEASTEL_CALENDAR_BINARY, "/",
                 RunOptions{{"TZ=CST6"}, {"2027", "2099"}, "/dev/full", -1});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output,
            "feastel-calendar: cannot write the rows to standard output\n");
}

// "| head -1": the reader goes away, and the write fails like any other.
TEST(CalendarProgramTest, AReaderThatGoesAwayIsAWriteError) {
  if (OnWindows()) GTEST_SKIP() << "no SIGPIPE on Windows";
  TempDir dir;
  std::string status_file = dir / "status";
  std::string err_file = dir / "err";
  // head exits after one byte, so later writes go to a pipe with no reader. echo $? records the
  // program's own status in a file, and 1 there means it reported the failed write instead of
  // dying of SIGPIPE.
  CommandOutput("{ TZ=CST6 " + ProgramCommandLine(FEASTEL_CALENDAR_BINARY) +
                " 1900 2099 2>'" + err_file + "'; echo $? >'" + status_file +
                "'; } | head -c 1 >/dev/null");
  EXPECT_EQ(ReadFile(status_file), "1\n");
  EXPECT_EQ(ReadFile(err_file),
            "feastel-calendar: cannot write the rows to standard output\n");
}

TEST(CalendarProgramTest, PrintsAHeaderAndTwelveRowsAYearWithCrLf) {
  // Two years, 2027 and 2028, give 24 rows.
  RunResult result = RunCalendar({"2027", "2028"});
  ASSERT_EQ(result.exit_status, 0) << result.output;
  std::vector<std::string> lines = Lines(result.output);
  ASSERT_GE(lines.size(), 24u);
  EXPECT_EQ(lines[0],
            "# FEASTEL.CAL: calendar rows for 2027 to 2028, made by "
            "feastel-calendar " FEASTEL_VERSION "\r");
  EXPECT_EQ(lines[1],
            "# Dates are local to CST6 (TZ); UTC offsets seen: -06:00\r");
  EXPECT_EQ(lines[2],
            "# Seasons of the northern hemisphere (by default: the zone tables "
            "do not place this zone, and FEASTEL.CAL sets no hemisphere)\r");
  // Every line, header included, must end in '\r'. Rows are the lines that neither start with '#'
  // nor are blank, which leaves twelve per year.
  int rows = 0;
  for (const std::string& line : lines) {
    ASSERT_TRUE(!line.empty() && line.back() == '\r') << line;
    if (line[0] != '#' && line != "\r") ++rows;
  }
  EXPECT_EQ(rows, 24);
  // January's row holds three days with codes, then days 2 to 31 counting to VALENTINES; 45 is
  // February 14 numbered from January 1.
  EXPECT_NE(
      result.output.find(
          "\r\n2027-01  1 NEWY, 18 KING, 22 FULL | 2-31 VALENTINES 45\r\n"),
      std::string::npos);
  EXPECT_NE(result.output.find("\r\n2028-12  "), std::string::npos);
}

// The full moon of January 3, 2026 at 10:03 UTC is still January 2 in
// UTC-11 and already January 3 in UTC-6.
TEST(CalendarProgramTest, DatesFullMoonsInTheZoneOfTz) {
  RunResult central = RunCalendar({"2026"}, {"TZ=CST6"});
  RunResult samoa = RunCalendar({"2026"}, {"TZ=SST11"});
  EXPECT_NE(central.output.find("2026-01  1 NEWY, 3 FULL, 19 KING"),
            std::string::npos);
  EXPECT_NE(samoa.output.find("2026-01  1 NEWY, 2 FULL, 19 KING"),
            std::string::npos);
  // The offset list names only the one offset this fixed zone has.
  EXPECT_NE(samoa.output.find("; UTC offsets seen: -11:00\r\n"),
            std::string::npos);
}

TEST(CalendarProgramTest, RefusesAZoneTheSystemDoesNotKnow) {
  // An unknown name, a misspelt one and a relative path are all refused with status 64.
  for (const char* tz :
       {"TZ=Europe/Berln", "TZ=Nowhere", "TZ=../../etc/passwd"}) {
    RunResult result = RunCalendar({"2026"}, {tz});
    EXPECT_EQ(result.exit_status, 64) << tz;
    // Drops the "TZ=" prefix to get the zone name the message should quote.
    std::string name = std::string(tz).substr(3);
    EXPECT_EQ(result.output.rfind("feastel-calendar: TZ names no time zone "
                                  "this system knows: \"" +
                                      name + "\"",
                                  0),
              0u)
        << result.output;
  }
}

TEST(CalendarProgramTest, NamesEveryOffsetOfAZoneWithDaylightSaving) {
  if (OnWindows())
    GTEST_SKIP() << "the Windows C runtime knows no zone database names";
  if (!FileExists("/usr/share/zoneinfo/America/Chicago"))
    GTEST_SKIP() << "no tzdata";
  RunResult result = RunCalendar({"2026"}, {"TZ=America/Chicago"});
  // A zone that changes its clock lists both of its offsets, and its hemisphere comes from the
  // zone's coordinates rather than the default.
  EXPECT_NE(result.output.find(
                "# Dates are local to America/Chicago (TZ); UTC offsets seen: "
                "-06:00, -05:00\r\n# Seasons of the northern hemisphere "
                "(from the zone's coordinates, 41.9N)\r\n"),
            std::string::npos)
      << result.output.substr(0, 300);
  // Sydney lies south of the equator, so the southern seasons are named.
  RunResult sydney = RunCalendar({"2026"}, {"TZ=Australia/Sydney"});
  EXPECT_NE(sydney.output.find("# Seasons of the southern hemisphere (from the "
                               "zone's coordinates, 33.9S)\r\n"),
            std::string::npos)
      << sydney.output.substr(0, 300);
}

}  // namespace
}  // namespace feastel::testing

namespace feastel::testing {
namespace {

// The board's own observances from --calendar FILE: listed above the rows
// and counted down to in them, so that the listing reads back whole.
TEST(CalendarProgramTest, TakesTheBoardsObservancesFromItsFile) {
  TempDir dir;
  WriteFile(dir / "FEASTEL.CAL",
            "observe PICNIC 3rd sat of 07 countdown 14 \"Picnic\"\r\n");
  // The file's observe line is copied into the output above the rows. 2027's July row marks the
  // picnic on the 17th, its 3rd Saturday, and counts to it from the 5th through the 16th.
  RunResult result = RunCalendar({"--calendar", dir / "FEASTEL.CAL", "2027"});
  ASSERT_EQ(result.exit_status, 0) << result.output;
  EXPECT_NE(result.output.find(
                "\r\nobserve PICNIC 3rd sat of 07 countdown 14 \"Picnic\"\r\n"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("\r\n2027-07  4 INDE, 17 PICNIC"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(", 5-16 PICNIC 17, "), std::string::npos)
      << result.output;

  // July has no 32nd, so the rule is unknown and the run fails with status 1, a fault of the file
  // rather than of the arguments.
  WriteFile(dir / "FEASTEL.CAL", "observe PICNIC 07-32\r\n");
  RunResult faulty = RunCalendar({"--calendar", dir / "FEASTEL.CAL", "2027"});
  EXPECT_EQ(faulty.exit_status, 1);
  EXPECT_NE(faulty.output.find("FEASTEL.CAL line 1: unknown date rule "
                               "\"07-32\""),
            std::string::npos)
      << faulty.output;
  // A row counting to a code neither the file nor its country set counts
  // down to is found once the set is read.
  WriteFile(dir / "FEASTEL.CAL", "country = GB\r\n2027-06 | 1-30 NOPE 31\r\n");
  RunResult unknown = RunCalendar({"--calendar", dir / "FEASTEL.CAL", "2027"});
  EXPECT_EQ(unknown.exit_status, 1) << unknown.output;
  EXPECT_NE(unknown.output.find("FEASTEL.CAL line 2: countdown label \"NOPE\""),
            std::string::npos)
      << unknown.output;
  // A --calendar file that is missing fails with 1, while --calendar with no file after it is a
  // usage error, 64.
  RunResult missing = RunCalendar({"--calendar", dir / "NONE.CAL", "2027"});
  EXPECT_EQ(missing.exit_status, 1) << missing.output;
  EXPECT_EQ(RunCalendar({"--calendar"}).exit_status, 64);
}

}  // namespace
}  // namespace feastel::testing
