// Runs of one board fired at once, as two schedulers or a manual run during
// the nightly one would: each waits its turn, every one ends "Done!", a
// reader never sees part of a bulletin, and nothing is left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

constexpr int kRuns = 8;

// Christmas Day of 95: every run makes KESTROM.DAT and removes it again.
TEST(ConcurrentRunsTest, RunsOfOneBoardTakeTurns) {
  std::vector<std::string> environment =
      FakeTimeEnvironment("1995-12-25 12:00:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  TempDir dir;
  MakeDirectory(dir / "screens");
  MakeDirectory(dir / "bulletins");
  const std::string screen(20000, 'X');  // long enough to be seen half done
  WriteFile(dir / "screens/XMAS.ASC", screen);
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Merry Christmas"}));
  WriteFile(dir / "screens/XMAS.ANS", "ANSI");
  const std::string whole = screen + "Merry Christmas\r\n";
  WriteFile(dir / "bulletins/DAILY.ASC", whole);

  std::atomic<bool> running{true};
  std::atomic<int> partial{0};
  std::thread reader([&] {
    while (running) {
      if (ReadFile(dir / "bulletins/DAILY.ASC") != whole) ++partial;
    }
  });
  std::vector<StartedProgram> programs;
  for (int run = 0; run < kRuns; ++run) {
    programs.push_back(StartProgram(FEASTEL_BINARY, dir.path(),
                                    RunOptions{environment, {}, "", -1}));
  }
  for (const StartedProgram& program : programs) {
    RunResult result = FinishProgram(program);
    EXPECT_EQ(result.exit_status, 0) << result.output;
  }
  running = false;
  reader.join();
  EXPECT_EQ(partial, 0);
  EXPECT_EQ(ListDirectory(dir.path()),
            (std::vector<std::string>{"FEASTEL.CFG", "bulletins", "screens"}));
  EXPECT_EQ(ListDirectory(dir / "bulletins"),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC"}));
}

// A run waits while another holds the board, and goes on once it lets go.
TEST(ConcurrentRunsTest, ARunWaitsForTheBoardToBeLetGo) {
  TempDir dir;
  MakeDirectory(dir / "bulletins");
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  int board = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(board, LOCK_EX), 0);
  StartedProgram program =
      StartProgram(FEASTEL_BINARY, dir.path(), RunOptions{{}, {}, "", -1});
  ::usleep(300'000);
  EXPECT_FALSE(FileExists(dir / "bulletins/DAILY.ASC"))
      << "the run did not wait for the board";
  ::close(board);
  RunResult result = FinishProgram(program);
  EXPECT_EQ(result.exit_status, 0) << result.output;
  EXPECT_TRUE(FileExists(dir / "bulletins/DAILY.ASC"));
}

}  // namespace
}  // namespace feastel::testing
