// One table of boards, each checked with feastel-preview --check and then
// run with feastel on a holiday and on a countdown day: the check's status
// is the worst night's. A night that stops (1) is an error of the check, a
// night with problems listed (2) a warning, clean nights a clean check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// One row of the table: a change made to a fresh copy of the example board, and the status it must
// give.
struct BoardCase {
  std::string name;
  // Null for the board as shipped.
  std::function<void(const std::string& board)> change;
  int status;       // of the check, and of the worst of the two nights
  bool posix_only;  // needs links, which Wine does not make
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

// Replaces the text of line number of FEASTEL.CFG and keeps its CRLF. It counts lines by "\r\n",
// so for number 3 it skips past two CRLFs and rewrites up to the third. Assumes the file has that
// many CRLF-ended lines.
void SetLine(const std::string& board, int number, const std::string& text) {
  std::string config = ReadFile(board + "/FEASTEL.CFG");
  std::size_t start = 0;
  for (int line = 1; line < number; ++line) {
    start = config.find("\r\n", start) + 2;
  }
  config.replace(start, config.find("\r\n", start) - start, text);
  WriteFile(board + "/FEASTEL.CFG", config);
}

class CheckAgreesTest : public ::testing::TestWithParam<BoardCase> {};

// The worse of two exit statuses: 1 (stopped), then 2 (problems), then 0.
int Worse(int a, int b) {
  // Worse(2, 1) is 1 and Worse(0, 2) is 2, so 1 wins over 2 even though it is smaller; any other
  // pair falls back to the larger number.
  if (a == 1 || b == 1) return 1;
  return a == 2 || b == 2 ? 2 : std::max(a, b);
}

// Christmas Day, a holiday: the run joins screens and makes KESTROM.DAT;
// December 12, a countdown: the run writes the box alone.
TEST_P(CheckAgreesTest, CheckSaysWhatTheNightsDo) {
  const BoardCase& c = GetParam();
  // Only probes whether time can be faked; each night below asks for its own date.
  if (FakeTimeEnvironment("2026-12-25 12:00:00").empty()) {
    GTEST_SKIP() << NoFakeTimeReason();
  }
  if (c.posix_only && OnWindows()) GTEST_SKIP() << "no links under Wine";
  TempDir root;
  int worst = 0;
  std::string nights;
  // Each night runs on its own fresh copy, so what one run writes cannot change the other.
  for (const char* day : {"2026-12-25 12:00:00", "2026-12-12 12:00:00"}) {
    // The folder name takes the date's first ten characters, for example "board 2026-12-25".
    std::string board = root / ("board " + std::string(day, 10));
    CopyExampleBoard(board);
    if (c.change) c.change(board);
    RunResult run = RunFeastel(board, FakeTimeEnvironment(day));
    worst = Worse(worst, run.exit_status);
    // Collects both nights' statuses and outputs, to be printed if an expectation fails.
    nights += std::string("--- ") + day + ": " +
              std::to_string(run.exit_status) + "\n" + run.output;
  }
  std::string board = root / "board";
  CopyExampleBoard(board);
  if (c.change) c.change(board);
  // The check runs on a third copy, which no night has touched, dated December 12, and must report
  // the worst status the two nights produced.
  RunResult check = RunProgram(
      FEASTEL_PREVIEW_BINARY, board,
      RunOptions{
          FakeTimeEnvironment("2026-12-12 12:00:00"), {"--check"}, "", -1});
  EXPECT_EQ(worst, c.status) << nights;
  EXPECT_EQ(check.exit_status, worst) << check.output << nights;
}

// On Windows it does nothing; the cases that use it are skipped there through posix_only.
void MakeLink([[maybe_unused]] const std::string& target,
              [[maybe_unused]] const std::string& path) {
#ifndef _WIN32
  ::symlink(target.c_str(), path.c_str());
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CheckAgreesTest,
    ::testing::Values(
        BoardCase{"TheExampleBoard", nullptr, 0, false},
        BoardCase{
            "BulletinIsTheDaysScreen",
            [](const std::string& b) { SetLine(b, 3, "screens\\XMAS.ANS"); }, 1,
            false},
        BoardCase{
            "TwoBulletinsInOneFile",
            [](const std::string& b) { SetLine(b, 4, "bulletins\\DAILY.ANS"); },
            1, false},
        BoardCase{"BulletinIsTheCalendarFile",
                  [](const std::string& b) { SetLine(b, 2, "feastel.cal"); }, 1,
                  false},
        BoardCase{"BulletinIsTheTrailerFile",
                  [](const std::string& b) { SetLine(b, 2, "KESTROM.DAT"); }, 1,
                  false},
        BoardCase{
            "BulletinDirectoryMissing",
            [](const std::string& b) { SetLine(b, 4, "gone\\DAILY.ASC"); }, 1,
            false},
        BoardCase{"BulletinIsADirectory",
                  [](const std::string& b) {
                    // A directory where the ANSI bulletin would be written stops the night.
                    MakeDirectory(b + "/bulletins/DAILY.ANS");
                  },
                  1, false},
        BoardCase{"BulletinIsADanglingLinkIntoNowhere",
                  [](const std::string& b) {
                    // A link whose target does not exist, where the bulletin goes, also stops the
                    // night.
                    MakeLink("/nonexistent/DAILY.ANS",
                             b + "/bulletins/DAILY.ANS");
                  },
                  1, true},
        BoardCase{"BulletinNameOf300Bytes",
                  [](const std::string& b) {
                    SetLine(b, 3, "bulletins\\" + std::string(300, 'N'));
                  },
                  1, false},
        BoardCase{"BulletinPathHoldsANulByte",
                  [](const std::string& b) {
                    // The explicit length keeps the NUL byte inside the string, where a plain
                    // literal would end at it.
                    SetLine(b, 3, std::string("bulletins\\DAI\0LY.ANS", 19));
                  },
                  1, false},
        BoardCase{"BulletinMarkedReadOnly",
                  [](const std::string& b) {
                    WriteFile(b + "/bulletins/DAILY.ASC", "old");
                    // The expected status differs by platform: 1 on Windows, 0 elsewhere.
                    std::filesystem::permissions(
                        b + "/bulletins/DAILY.ASC",
                        std::filesystem::perms::owner_write |
                            std::filesystem::perms::group_write |
                            std::filesystem::perms::others_write,
                        std::filesystem::perm_options::remove);
                  },
                  OnWindows() ? 1 : 0, false},
        BoardCase{
            "TrailerFileIsADirectory",
            [](const std::string& b) { MakeDirectory(b + "/KESTROM.DAT"); }, 1,
            false},
        BoardCase{"TrailerFileIsALink",
                  [](const std::string& b) {
                    MakeLink("FEASTEL.CFG", b + "/KESTROM.DAT");
                  },
                  1, true},
        BoardCase{"ScreenOfTheDayMissing",
                  [](const std::string& b) {
                    // With Christmas Day's screen missing, the holiday night lists a problem
                    // (status 2) rather than stopping.
                    std::filesystem::remove(b + "/screens/XMAS.ASC");
                  },
                  2, false},
        BoardCase{"ScreenOfTheDayIsADirectory",
                  [](const std::string& b) {
                    std::filesystem::remove(b + "/screens/XMAS.ASC");
                    MakeDirectory(b + "/screens/XMAS.ASC");
                  },
                  2, false},
        BoardCase{"CodeOfTheDayNamesADevice",
                  [](const std::string& b) {
                    SetLine(b, 6, "NUL");
                    SetLine(b, 7, "12-25");
                  },
                  2, false},
        BoardCase{"FaultyCalendarFile",
                  [](const std::string& b) {
                    // A FEASTEL.CAL with a faulty row is left out and reported, not fatal, so the
                    // status is 2.
                    WriteFile(b + "/FEASTEL.CAL", "2026-12 nonsense\n");
                  },
                  2, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
