// The built feastel and feastel-preview on a board with its own FEASTEL.CAL:
// a row of the file decides the day, and a faulty file is reported under
// "Done!" and left out, the day decided as if it were not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// December 2026 with its own count to New Year's Day on the first 24 days.
constexpr char kDecember[] =
    "2026-12  24 XMEV, 25 XMAS, 31 NYEV | 1-23 NEWYEARS 47, 26-30 NEWYEARS 32";

class CalendarFileRunTest : public ::testing::Test {
 protected:
  CalendarFileRunTest() : board_(root_ / "board") {
    std::filesystem::copy(FEASTEL_SOURCE_DIR "/examples/board", board_,
                          std::filesystem::copy_options::recursive);
    environment_ = FakeTimeEnvironment("2026-12-15 12:00:00");
  }

  RunResult Preview(std::vector<std::string> arguments) {
    return RunProgram(FEASTEL_PREVIEW_BINARY, board_,
                      RunOptions{{}, std::move(arguments), "", -1});
  }

  static bool Has(const RunResult& result, const std::string& text) {
    return result.output.find(text) != std::string::npos;
  }

  TempDir root_;
  std::string board_;
  std::vector<std::string> environment_;
};

TEST_F(CalendarFileRunTest, TheFilesRowDecidesTheDay) {
  if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
  WriteFile(board_ + "/FEASTEL.CAL",
            std::string("# a test board\r\n") + kDecember + "\r\n");
  RunResult run = RunFeastel(board_, environment_);
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC")
                .find("There are only 32 days until"),
            std::string::npos);
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC").find("New Years Day"),
            std::string::npos);

  RunResult preview = Preview({"2026-12-15"});
  EXPECT_EQ(preview.exit_status, 0);
  EXPECT_EQ(preview.output, "2026-12-15  countdown 32 days to New Years Day\n");

  RunResult year = Preview({"--year", "2026"});
  EXPECT_TRUE(Has(year,
                  "\n2026-12-15  countdown 32 days to New Years Day  "
                  "(Tuesday)\n"))
      << year.output;
  EXPECT_TRUE(Has(year,
                  "\nCalendar rows for 2026: computed for EST5 (TZ) for "
                  "01-11, FEASTEL.CAL for 12.\n"))
      << year.output;
}

TEST_F(CalendarFileRunTest, AFaultyFileIsListedUnderDoneAndLeftOut) {
  if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
  WriteFile(
      board_ + "/FEASTEL.CAL",
      std::string(kDecember) + "\n# the same month again\n" + kDecember + "\n");
  RunResult run = RunFeastel(board_, environment_);
  EXPECT_EQ(run.exit_status, 2) << run.output;
  const std::string problem =
      "FEASTEL.CAL line 3: 2026-12 has a row already, on line 1";
  EXPECT_NE(run.output.find("Done!\n" + problem + "\n"), std::string::npos)
      << run.output;
  // Decided as if the file were absent: the computed count to Christmas.
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC")
                .find("There are only 10 days until"),
            std::string::npos);

  RunResult preview = Preview({"2026-12-15"});
  EXPECT_EQ(preview.exit_status, 2);
  EXPECT_EQ(preview.output, "2026-12-15  countdown 10 days to Christmas Day\n" +
                                problem + "\n");

  RunResult year = Preview({"--year", "2026"});
  EXPECT_EQ(year.exit_status, 2);
  EXPECT_TRUE(Has(year,
                  "\nCalendar rows for 2026: computed for EST5 (TZ) for "
                  "every month.\n"))
      << year.output;
  EXPECT_TRUE(Has(year, "\n" + problem + "\n")) << year.output;
}

}  // namespace
}  // namespace feastel::testing
