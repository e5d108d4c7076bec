// Which stream each plain line takes without a terminal: the status lines
// standard output, what went wrong and the summary standard error, and the
// two merged (2>&1, cron's mail) read as one log in the screen's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

const std::string kWritten =
    "bulletins written: bulletins\\DAILY.ANS, bulletins\\DAILY.ASC, "
    "bulletins\\DAILY.RIP\n";

struct StreamsCase {
  std::string name;
  std::string when;
  std::function<void(const std::string&)> spoil;  // the board's fault
  int exit_status;
  std::string output_ends;  // standard output's last line, if any
  std::string error;        // standard error, whole
};

void PrintTo(const StreamsCase& c, std::ostream* os) { *os << c.name; }

const StreamsCase kCases[] = {
    {"CleanDay", "2026-12-12 00:01:00", [](const std::string&) {}, 0, "Done!\n",
     "feastel: 2026-12-12  countdown 13 days to Christmas Day; done; " +
         kWritten},
    {"MissingScreen", "2026-12-25 00:01:00",
     [](const std::string& board) { RemoveFile(board + "/screens/XMAS.RIP"); },
     2, "Done!\n",
     "Missing screen screens\\XMAS.RIP\n"
     "feastel: 2026-12-25  holiday XMAS; done with 1 problem; " +
         kWritten},
    {"ShortConfiguration", "2026-12-25 00:01:00",
     [](const std::string& board) {
       std::string lines;
       for (int i = 0; i < 12; ++i) lines += "line\r\n";
       WriteFile(board + "/FEASTEL.CFG", lines);
     },
     1, "",
     "FEASTEL.CFG file is not correctly configured.  You don't have enough\n"
     "lines in this file.  You may be using an old config file with a newer\n"
     "version of Feastel.\n"
     "\n"
     "FEASTEL.CFG has 12 lines; 31 are needed.\n"
     "Add empty lines for the holidays you do not use.\n"
     "feastel: no date read; stopped, error 62 (FEASTEL.CFG has 12 lines; 31 "
     "are needed); bulletins written: none\n"},
    // No bulletin put in place on a holiday ends as on a countdown day.
    {"HolidayWithNothingWritten", "2026-12-25 00:01:00",
     [](const std::string& board) {
       std::filesystem::remove_all(board + "/bulletins");
     },
     1, "Done!\n",
     "Could not write bulletins\\DAILY.ANS: No such file or directory "
     "(error 76)\n"
     "Could not write bulletins\\DAILY.ASC: No such file or directory "
     "(error 76)\n"
     "Could not write bulletins\\DAILY.RIP: No such file or directory "
     "(error 76)\n"
     "feastel: 2026-12-25  holiday XMAS; done with 3 problems; bulletins "
     "written: none\n"},
    {"TrapWithItsFile", "2026-12-12 00:01:00",
     [](const std::string& board) {
       std::filesystem::remove_all(board + "/bulletins");
     },
     1, "Writing Output File\n",
     "UNDETERMINED ERROR...  Check the documentation to be sure you "
     "installed\n"
     "this program properly...\n"
     "\n"
     "If you cannot fix the problem yourself, call or write us.\n"
     "Tell us the error # was:  76\n"
     "bulletins\\DAILY.ANS: No such file or directory\n"
     "feastel: 2026-12-12  countdown 13 days to Christmas Day; stopped, "
     "error 76; bulletins written: none\n"},
};

class LogStreamsTest : public ::testing::TestWithParam<StreamsCase> {
 protected:
  void SetUp() override {
    environment_ = FakeTimeEnvironment(GetParam().when);
    if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
    CopyExampleBoard(board_);
    GetParam().spoil(board_);
  }

  TempDir scratch_;
  const std::string board_ = scratch_ / "board";
  const std::string output_file_ = scratch_ / "output.txt";
  std::vector<std::string> environment_;
};

// Every diagnostic comes after the last status line, so the merged log is
// standard output followed by standard error.
TEST_P(LogStreamsTest, DiagnosticsOnStandardErrorInTheScreensOrder) {
  const StreamsCase& c = GetParam();
  RunResult apart =
      RunFeastel(board_, RunOptions{environment_, {}, output_file_, -1});
  const std::string output = ReadFile(output_file_);
  RunResult merged = RunFeastel(board_, environment_);

  EXPECT_EQ(apart.exit_status, c.exit_status) << apart.output;
  EXPECT_EQ(apart.output, c.error);
  EXPECT_TRUE(output.ends_with(c.output_ends)) << output;
  if (c.output_ends.empty()) {
    EXPECT_EQ(output, "");
  }
  EXPECT_EQ(merged.exit_status, c.exit_status);
  EXPECT_EQ(merged.output, output + c.error);
}

// A standard error that cannot be written counts as a lost standard output
// does: a run otherwise done ends with 2, and standard output says why.
TEST_P(LogStreamsTest, LostStandardErrorCountsAsLostOutput) {
  if (!FileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const StreamsCase& c = GetParam();
  RunOptions options{environment_, {}, output_file_, -1};
  options.stderr_path = "/dev/full";
  RunResult run = RunFeastel(board_, options);
  EXPECT_EQ(run.exit_status, c.exit_status == 0 ? 2 : c.exit_status);
  EXPECT_TRUE(ReadFile(output_file_)
                  .ends_with("feastel: cannot write to standard error\n"))
      << ReadFile(output_file_);
}

INSTANTIATE_TEST_SUITE_P(Days, LogStreamsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
