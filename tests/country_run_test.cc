// The built programs on boards that name their country: the set's starter
// screens made by feastel-screens, the set's holidays and countdowns in the
// nightly run, the preview and feastel-calendar, and a set that is missing.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// The example board with `country = CC` and the set's starter screens.
std::string CountryBoard(const TempDir& root, const std::string& country) {
  // The board sits in a subdirectory of the temp root, so a caller can put other files beside it
  // in the root.
  std::string board = root / "board";
  CopyExampleBoard(board);
  // FEASTEL.CAL is overwritten with a single CRLF-ended line naming the country, so the run reads
  // no other calendar line from the example board.
  WriteFile(board + "/FEASTEL.CAL", "country = " + country + "\r\n");
  // feastel-screens is run in the board with the same country, and it makes the starter screens
  // the nightly run then joins into its bulletins.
  RunResult screens =
      RunProgram(FEASTEL_SCREENS_BINARY, board,
                 RunOptions{{}, {"--country", country, "screens"}, "", -1});
  // EXPECT rather than ASSERT, so the board path is still returned and the caller's own checks
  // report what the failed screen run left.
  EXPECT_EQ(screens.exit_status, 0) << screens.output;
  return board;
}

// One row of the table: a country code, the fake local time of the run, and text that must appear
// in DAILY.ASC.
struct CountryDay {
  const char* country;
  const char* when;
  const char* expected;  // in DAILY.ASC; a starter screen spaces its title
};

TEST(CountryRunTest, TheSetsHolidaysAndCountdowns) {
  // Each time is a minute past midnight. The AU row on 2027-04-21 falls four days before the AU
  // holiday row's 2027-04-25, so it expects the countdown wording with 4. The CA row expects the
  // one-day wording.
  const CountryDay days[] = {
      {"GB", "2027-12-26 00:01:00", "B o x i n g   D a y"},
      {"GB", "2027-03-29 00:01:00", "E a s t e r   M o n d a y"},
      {"AU", "2027-04-25 00:01:00", "A n z a c   D a y"},
      {"AU", "2027-04-21 00:01:00", "There are only 4 days until"},
      {"CA", "2027-06-30 00:01:00", "Tomorrow is"},
  };
  for (const CountryDay& day : days) {
    // All rows share one test, so the trace tags any failure with the row's country and time.
    SCOPED_TRACE(std::string(day.country) + " " + day.when);
    std::vector<std::string> environment = FakeTimeEnvironment(day.when);
    // GTEST_SKIP returns from the test body, so when no fake time is available the first row ends
    // the whole test.
    if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
    // Each row gets a fresh TempDir, so one country's screens never reach another's board.
    TempDir root;
    std::string board = CountryBoard(root, day.country);
    RunResult run = RunFeastel(board, environment);
    EXPECT_EQ(run.exit_status, 0) << run.output;
    std::string ascii = ReadFile(board + "/bulletins/DAILY.ASC");
    // The check uses find rather than equality because the bulletin holds the screen and more, and
    // a starter screen's title is spaced letter by letter.
    EXPECT_NE(ascii.find(day.expected), std::string::npos) << ascii;
  }
}

TEST(CountryRunTest, ThePreviewNamesTheSetAndItsDays) {
  TempDir root;
  std::string board = CountryBoard(root, "GB");
  // The preview is run for the whole of 2027 on a board set to GB.
  RunResult year = RunProgram(FEASTEL_PREVIEW_BINARY, board,
                              RunOptions{{}, {"--year", "2027"}, "", -1});
  EXPECT_EQ(year.exit_status, 0) << year.output;
  // Each expected line is wrapped in newlines so that it matches a whole line; the last one is
  // only anchored at its start, because the text after "from " is left open.
  for (const char* line :
       {"\n2027-12-26  holiday BOXD  (Sunday, Boxing Day)\n",
        "\n2027-11-01  countdown 4 days to Bonfire Night  (Monday)\n",
        "\n2027-05-31  holiday SPRB  (Monday, Spring Bank Holiday)\n",
        "\nCountry set: GB, United Kingdom (England and Wales), from "}) {
    EXPECT_NE(year.output.find(line), std::string::npos) << line;
  }
  // No US days under the set.
  EXPECT_EQ(year.output.find("THAN"), std::string::npos);
  // Neither the THAN code nor the INDE code may appear anywhere in the year's output.
  EXPECT_EQ(year.output.find("INDE"), std::string::npos);
}

TEST(CountryRunTest, AMissingSetIsNamedAndTheUsDaysServe) {
  std::vector<std::string> environment =
      FakeTimeEnvironment("2027-07-04 00:01:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  TempDir root;
  std::string board = root / "board";
  CopyExampleBoard(board);
  // XX names no country set, so the run must report it and fall back.
  WriteFile(board + "/FEASTEL.CAL", "country = XX\r\n");
  RunResult run = RunFeastel(board, environment);
  // Status 2 means the run still ended and wrote its bulletins, with a problem reported.
  EXPECT_EQ(run.exit_status, 2) << run.output;
  EXPECT_NE(run.output.find("FEASTEL.CAL: country set XX not used: no country "
                            "set \"XX\" in countries, "),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("; using the US days"), std::string::npos);
  // With the US days in use, the fake date of July 4 gives the spaced Independence Day screen.
  EXPECT_NE(ReadFile(board + "/bulletins/DAILY.ASC")
                .find("I n d e p e n d e n c e   D a y"),
            std::string::npos);
}

TEST(CountryRunTest, CalendarRowsOfASetReadBack) {
  TempDir root;
  // feastel-calendar is given the country in lower case and run in the bare root, with no board
  // there.
  RunResult listing =
      RunProgram(FEASTEL_CALENDAR_BINARY, root.path(),
                 RunOptions{{}, {"--country", "nz", "2027"}, "", -1});
  ASSERT_EQ(listing.exit_status, 0) << listing.output;
  // The listing names the set in upper case, NZ, with its name after #, on CRLF lines, as
  // FEASTEL.CAL is written.
  EXPECT_NE(listing.output.find("\r\ncountry = NZ   # New Zealand\r\n"),
            std::string::npos)
      << listing.output;
  EXPECT_NE(listing.output.find("2027-02  6 WAIT"), std::string::npos);
  // The listing is a FEASTEL.CAL of its own: the preview reads it whole.
  WriteFile(root / "FEASTEL.CAL", listing.output);
  CopyExampleBoard(root / "board");
  // The board's FEASTEL.CAL becomes the listing itself, so the preview of 2027-04-21 can only take
  // Anzac Day from the NZ rows of the listing.
  WriteFile(root / "board/FEASTEL.CAL", listing.output);
  RunResult preview = RunProgram(FEASTEL_PREVIEW_BINARY, root / "board",
                                 RunOptions{{}, {"2027-04-21"}, "", -1});
  EXPECT_EQ(preview.exit_status, 0) << preview.output;
  EXPECT_NE(preview.output.find("countdown 4 days to Anzac Day"),
            std::string::npos)
      << preview.output;

  // A country argument with a path in it must end with status 64; nothing of its output is
  // checked.
  RunResult unknown =
      RunProgram(FEASTEL_CALENDAR_BINARY, root.path(),
                 RunOptions{{}, {"--country", "../GB", "2027"}, "", -1});
  EXPECT_EQ(unknown.exit_status, 64) << unknown.output;
}

}  // namespace
}  // namespace feastel::testing
