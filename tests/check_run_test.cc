// Runs the built feastel-preview --check on copies of the example board:
// its findings by line, its exit statuses, and that it writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Each test gets its own copy of the example board inside a temporary root, which Check runs from.
class CheckRunTest : public ::testing::Test {
 protected:
  CheckRunTest() : board_(root_ / "board") { CopyExampleBoard(board_); }

  // Runs in the temporary root, naming the board as the argument.
  RunResult Check() {
    // Fakes noon on December 12, 2026, the date every check here is made on.
    return RunProgram(FEASTEL_PREVIEW_BINARY, root_.path(),
                      RunOptions{FakeTimeEnvironment("2026-12-12 12:00:00"),
                                 {"--check", board_},
                                 "",
                                 -1});
  }

  // Assumes CRLF line ends, counts forward to the start of line number and rewrites only that
  // line's text.
  void SetLine(int number, const std::string& text) {
    std::string config = ReadFile(board_ + "/FEASTEL.CFG");
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) {
      start = config.find("\r\n", start) + 2;
    }
    config.replace(start, config.find("\r\n", start) - start, text);
    WriteFile(board_ + "/FEASTEL.CFG", config);
  }

  TempDir root_;
  std::string board_;
};

// Notes at most: which notes depends on today's date.
TEST_F(CheckRunTest, TheExampleBoardIsClean) {
  RunResult result = Check();
  EXPECT_EQ(result.exit_status, 0) << result.output;
  EXPECT_EQ(result.output.find("warning: "), std::string::npos);
  EXPECT_EQ(result.output.find("error: "), std::string::npos);
  // The summary line is printed even when nothing is found.
  EXPECT_NE(result.output.find("feastel-preview --check: "), std::string::npos);
}

TEST_F(CheckRunTest, ListsFindingsByLineAndWritesNothing) {
  SetLine(2, "NONE ");
  SetLine(7, "9-15");
  SetLine(9, "03-02 ");
  // Snapshots the whole root before and after the check, so any file it writes or changes shows
  // up.
  auto before = TreeSnapshot(root_.path());
  RunResult result = Check();
  EXPECT_EQ(result.exit_status, 2) << result.output;
  for (const char* line :
       {"FEASTEL.CFG:2: warning: \"NONE \" is taken as a file name",
        "\nFEASTEL.CFG:7: warning: date \"9-15\" matches no day of any year; "
        "write 09-15\n",
        "\nFEASTEL.CFG:9: warning: date \"03-02 \" (blank at its end) matches "
        "no day of any year; write 03-02\n"}) {
    EXPECT_NE(result.output.find(line), std::string::npos) << line;
  }
  EXPECT_NE(result.output.find("\nfeastel-preview --check: "),
            std::string::npos);
  EXPECT_EQ(TreeSnapshot(root_.path()), before);

  // A bulletin in a directory that does not exist is an error, status 1, and still nothing is
  // written.
  SetLine(3, "gone\\DAILY.ANS");
  before = TreeSnapshot(root_.path());
  result = Check();
  EXPECT_EQ(result.exit_status, 1) << result.output;
  EXPECT_NE(result.output.find("\nFEASTEL.CFG:3: error: bulletin directory "
                               "\"gone\" does not exist\n"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(TreeSnapshot(root_.path()), before);
}

// "--check board" from the directory above reads board/FEASTEL.CFG, the
// same board as its absolute path.
TEST_F(CheckRunTest, ARelativeBoardDirectoryIsTheSameBoard) {
  SetLine(7, "9-15");
  RunResult absolute = Check();
  RunResult relative =
      RunProgram(FEASTEL_PREVIEW_BINARY, root_.path(),
                 RunOptions{FakeTimeEnvironment("2026-12-12 12:00:00"),
                            {"--check", "board"},
                            "",
                            -1});
  EXPECT_EQ(relative.exit_status, 2) << relative.output;
  // The findings are the same word for word whichever way the board is named.
  EXPECT_EQ(relative.output, absolute.output);
}

// A faulty FEASTEL.CAL line is shown as glyphs: its escape bytes never
// reach the terminal, and a long code is cut short.
TEST_F(CheckRunTest, CalendarFileBytesAreShownAsGlyphs) {
  // The code holds an escape sequence followed by 5000 more bytes.
  WriteFile(board_ + "/FEASTEL.CAL", "2027-01  1 \x1B[2J" +
                                         std::string(5000, 'A') +
                                         " | 2-31 "
                                         "VALENTINES 45\n");
  RunResult result = Check();
  EXPECT_EQ(result.exit_status, 2) << result.output;
  EXPECT_EQ(result.output.find('\x1B'), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("FEASTEL.CAL:1: warning: 2027-01 code "
                               "\"\xE2\x86\x90[2JAAAA"),
            std::string::npos)
      << result.output;
  // Far shorter than the 5000-byte code, so the code is cut short in the message.
  EXPECT_LT(result.output.size(), 2000u) << result.output;
}

TEST_F(CheckRunTest, RefusesBadArguments) {
  // An extra argument, an empty board name and an option where the board should be are all usage
  // errors, 64.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--check", board_, "extra"},
                                             {"--check", ""},
                                             {"--check", "--year"}}) {
    RunResult result = RunProgram(FEASTEL_PREVIEW_BINARY, root_.path(),
                                  RunOptions{{}, arguments, "", -1});
    EXPECT_EQ(result.exit_status, 64) << result.output;
  }
}

TEST_F(CheckRunTest, AMissingConfigurationIsAnError) {
  // Without FEASTEL.CFG the check fails where the nightly run would stop, with status 1.
  std::filesystem::remove(board_ + "/FEASTEL.CFG");
  RunResult result = Check();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_NE(result.output.find("(error 53); the nightly run would stop here"),
            std::string::npos)
      << result.output;
}

}  // namespace
}  // namespace feastel::testing
