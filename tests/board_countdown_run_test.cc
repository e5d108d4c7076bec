// The built feastel and feastel-preview on a board that counts down to its
// own anniversary, written as an observance in FEASTEL.CAL.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Set at 00:01 on September 7, 2027. That is eight days before the 09-15 observance, so ANNV is
// inside its 30-day countdown and the bulletin counts 8 days.
TEST(BoardCountdownRunTest, CountsDownToTheBoardsOwnDay) {
  std::vector<std::string> environment =
      FakeTimeEnvironment("2027-09-07 00:01:00");
  // FakeTimeEnvironment comes back empty when the date cannot be faked, and the test is then
  // skipped rather than run on today's date.
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  TempDir root;
  std::string board = root / "board";
  CopyExampleBoard(board);
  WriteFile(
      board + "/FEASTEL.CAL",
      "observe ANNV 09-15 countdown 30 \"our 30th birthday\"\r\n"
      "observe PICNIC 3rd sat of 07 from 2027 countdown 14 \"Picnic\"\r\n");
  RunResult run = RunFeastel(board, environment);
  ASSERT_EQ(run.exit_status, 0) << run.output;
  std::string ascii = ReadFile(board + "/bulletins/DAILY.ASC");
  EXPECT_NE(ascii.find("There are only 8 days until"), std::string::npos)
      << ascii;
  // The observance's label appears padded with eleven blanks on each side, between the box's side
  // bytes.
  EXPECT_NE(ascii.find("\xB3"
                       "           our 30th birthday           "
                       "\xB3"),
            std::string::npos)
      << ascii;

  // July 2027 begins on a Thursday, so its 3rd Saturday is the 17th. The countdown shown on the
  // 5th is 17 - 5 = 12 days, and it starts the day after the Independence Day holiday.
  RunResult preview = RunProgram(FEASTEL_PREVIEW_BINARY, board,
                                 RunOptions{{}, {"--year", "2027"}, "", -1});
  EXPECT_NE(preview.output.find("\n2027-07-04  holiday INDE  (Sunday, "
                                "Independence Day)\n2027-07-05  countdown 12 "
                                "days to Picnic  (Monday)\n"),
            std::string::npos)
      << preview.output;
  EXPECT_NE(preview.output.find("\n2027-07-17  holiday PICNIC  (Saturday, "
                                "Picnic)\n"),
            std::string::npos);
  EXPECT_NE(preview.output.find("\n2027-09-14  countdown Tomorrow is our 30th "
                                "birthday  (Tuesday)\n"),
            std::string::npos);
  // The picnic's screens are the operator's to draw: the year says so.
  EXPECT_NE(preview.output.find("screens/PICNIC.ANS  (first needed "
                                "2027-07-17)"),
            std::string::npos)
      << preview.output;
}

}  // namespace
}  // namespace feastel::testing
