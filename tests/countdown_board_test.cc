// The built feastel on a copy of the example board, on a countdown day set
// through libfaketime: three bulletins with the box in one column.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::RunFeastel;
using testing::TempDir;

// The number in the "ESC[nnC" that opens a line, or 0.
int ColumnSkipped(const std::string& line) {
  // Reads a two-digit count only: "\x1b[17C" gives 17. Shorter lines, other openings or a fifth
  // character that is not 'C' give 0.
  if (line.size() < 5 || line.compare(0, 2, "\x1b[") != 0 || line[4] != 'C') {
    return 0;
  }
  return std::stoi(line.substr(2, 2));
}

TEST(CountdownBoardTest, DecemberFifteenthWritesThreeBulletinsInOneColumn) {
  std::vector<std::string> environment =
      testing::FakeTimeEnvironment("2026-12-15 12:00:00");
  if (environment.empty()) GTEST_SKIP() << testing::NoFakeTimeReason();
  TempDir dir;
  std::filesystem::copy(std::string(FEASTEL_SOURCE_DIR) + "/examples/board",
                        dir.path(), std::filesystem::copy_options::recursive);
  testing::RunResult run = RunFeastel(dir.path(), environment);
  ASSERT_EQ(run.exit_status, 0) << run.output;
  // The run's own output carries the countdown line as well as the bulletins.
  EXPECT_NE(run.output.find("There are only 10 days until"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Done!"), std::string::npos) << run.output;

  std::vector<std::string> ansi =
      CrLfLines(ReadFile(dir / "bulletins/DAILY.ANS"));
  std::vector<std::string> ascii =
      CrLfLines(ReadFile(dir / "bulletins/DAILY.ASC"));
  std::vector<std::string> rip =
      CrLfLines(ReadFile(dir / "bulletins/DAILY.RIP"));
  // Line counts of the three forms, split at CRLF.
  ASSERT_EQ(ansi.size(), 18u);
  ASSERT_EQ(ascii.size(), 16u);
  ASSERT_EQ(rip.size(), 23u);
  // Takes the box's column from the first box line of the ANSI form; every other line of the box,
  // in all three forms, must use it.
  const int column = ColumnSkipped(ansi[2]);
  ASSERT_GE(column, 16);
  ASSERT_LE(column, 18);
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(ColumnSkipped(ansi[2 + row]), column) << ansi[2 + row];
    EXPECT_EQ(ColumnSkipped(rip[7 + row]), column) << rip[7 + row];
    EXPECT_EQ(ascii[1 + row].find_first_not_of(' '),
              static_cast<std::size_t>(column))
        << ascii[1 + row];
  }
  EXPECT_NE(ansi[7].find("There are only 10 days until"), std::string::npos);
  // All three forms end with the same closing line.
  EXPECT_EQ(ansi.back(), "Thanks for calling, and enjoy the holidays!");
  EXPECT_EQ(ascii.back(), ansi.back());
  EXPECT_EQ(rip.back(), ansi.back());
}

}  // namespace
}  // namespace feastel
