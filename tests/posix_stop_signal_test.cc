// Signals through the real executable: a stop at a random point of a
// holiday join leaves no temporary and no KESTROM.DAT, and the old bulletins
// or complete new ones; a killed run's debris goes with the next run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Eight writes of a bulletin each: enough points to stop at, little disk.
constexpr std::size_t kScreenSize = 1 << 20;
// The calls (writes, fsyncs, renames) a stop may come before: the run makes
// about forty in its join, from KESTROM.DAT's temporary to the last rename.
constexpr int kStopPoints = 45;
// A whole join takes seconds under valgrind.
constexpr int kTimeoutSeconds = 300;
// The rounds a test may take to have one run stopped in the middle.
constexpr int kMaxRounds = 8;
const std::vector<std::string> kBulletins{"DAILY.ANS", "DAILY.ASC",
                                          "DAILY.RIP"};

class StopSignalFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_ = FakeTimeEnvironment("1995-12-25 12:00:00");
    if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
    ::mkdir((dir_ / "screens").c_str(), 0777);
    ::mkdir((dir_ / "bulletins").c_str(), 0777);
    for (const char* form : {"ANS", "ASC", "RIP"}) {
      WriteFile(dir_ / "screens/XMAS." + form, std::string(kScreenSize, 'x'));
    }
    for (const std::string& name : kBulletins) {
      WriteFile(dir_ / "bulletins/" + name, "old " + name);
    }
    WriteFile(
        dir_ / "FEASTEL.CFG",
        ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                    "bulletins\\DAILY.ASC", "Merry Christmas"}));
  }

  // Starts feastel, which stops itself (SIGSTOP) at the shim's point, given
  // as FEASTEL_SHIM_STOP_AT=N or FEASTEL_SHIM_STOP_AT_FSYNC=N.
  StartedProgram Start(const std::string& stop_point = "") {
    std::vector<std::string> settings;
    if (!stop_point.empty()) settings.push_back(stop_point);
    return StartProgram(
        FEASTEL_BINARY, dir_.path(),
        RunOptions{WithFileCallShim(environment_, settings), {}, "", -1});
  }

  // The temporaries in the board's directory and its bulletins directory.
  std::vector<std::string> Temporaries() {
    std::vector<std::string> found;
    for (const std::string& directory : {dir_.path(), dir_ / "bulletins"}) {
      for (const std::string& name : ListDirectory(directory)) {
        if (name.starts_with(".feastel-")) found.push_back(name);
      }
    }
    return found;
  }

  // Every bulletin is either the old one or the whole new one, and nothing
  // else is left in the board's directories.
  void ExpectNothingLeftBehind() {
    EXPECT_EQ(
        ListDirectory(dir_.path()),
        (std::vector<std::string>{"FEASTEL.CFG", "bulletins", "screens"}));
    EXPECT_EQ(ListDirectory(dir_ / "bulletins"), kBulletins);
    for (const std::string& name : kBulletins) {
      struct stat st {};
      ::stat((dir_ / "bulletins/" + name).c_str(), &st);
      std::size_t whole = kScreenSize + sizeof "Merry Christmas\r\n" - 1;
      if (static_cast<std::size_t>(st.st_size) != whole) {
        EXPECT_EQ(ReadFile(dir_ / "bulletins/" + name), "old " + name);
      }
    }
  }

  TempDir dir_;
  std::vector<std::string> environment_;
};

class StopSignalTest : public StopSignalFixture,
                       public ::testing::WithParamInterface<int> {};

// Each round stops the run at a random write, fsync or rename, sends the
// signal there and lets it go on; rounds go on until one run has been
// stopped by the signal, and that must happen within kMaxRounds.
TEST_P(StopSignalTest, StopAtRandomPointsLeavesNothingBehind) {
  std::mt19937 random(std::random_device{}());
  int trapped = 0;
  for (int round = 0; round < kMaxRounds && trapped == 0; ++round) {
    int point = std::uniform_int_distribution<int>(1, kStopPoints)(random);
    StartedProgram program =
        Start("FEASTEL_SHIM_STOP_AT=" + std::to_string(point));
    if (AwaitStopped(program, kTimeoutSeconds)) {
      ::kill(program.pid, GetParam());
      ::kill(program.pid, SIGCONT);
    }
    RunResult result = FinishProgram(program, kTimeoutSeconds);
    if (result.exit_status == 0) continue;  // the point came after the join
    ++trapped;
    EXPECT_EQ(result.exit_status, 1) << "call " << point << result.output;
    EXPECT_NE(result.output.find("Tell us the error # was:  72\nstopped by " +
                                 std::string("SIG") + sigabbrev_np(GetParam())),
              std::string::npos)
        << result.output;
    ExpectNothingLeftBehind();
  }
  EXPECT_GT(trapped, 0) << "no round was stopped by the signal";
}

// A second signal while the first is being handled ends the run at once;
// the handler itself has removed the temporary by then. Both signals wait
// while the run is stopped before its first fsync, so that the handler
// runs twice in a row on the way back.
TEST_P(StopSignalTest, SecondSignalEndsTheRunWithoutDebris) {
  StartedProgram program = Start("FEASTEL_SHIM_STOP_AT_FSYNC=1");
  ASSERT_TRUE(AwaitStopped(program, kTimeoutSeconds));
  EXPECT_EQ(Temporaries().size(), 1u);
  ::kill(program.pid, GetParam());
  ::kill(program.pid, GetParam() == SIGTERM ? SIGINT : SIGTERM);
  ::kill(program.pid, SIGCONT);
  RunResult result = FinishProgram(program, kTimeoutSeconds);
  EXPECT_EQ(result.exit_status, 1) << result.output;
  // Ended in the handler: the run never came to report the stop.
  EXPECT_EQ(result.output.find("error # was"), std::string::npos)
      << result.output;
  ExpectNothingLeftBehind();
  for (const std::string& name : kBulletins) {
    EXPECT_EQ(ReadFile(dir_ / "bulletins/" + name), "old " + name);
  }
}

TEST_F(StopSignalFixture, NextRunRemovesWhatAKilledRunLeft) {
  StartedProgram killed = Start("FEASTEL_SHIM_STOP_AT_FSYNC=1");
  ASSERT_TRUE(AwaitStopped(killed, kTimeoutSeconds));
  ::kill(killed.pid, SIGKILL);
  FinishProgram(killed, kTimeoutSeconds);
  ASSERT_EQ(Temporaries().size(), 1u);
  RunResult result = FinishProgram(Start(), kTimeoutSeconds);
  EXPECT_EQ(result.exit_status, 0) << result.output;
  ExpectNothingLeftBehind();
}

// Signals that would end the program from outside the promised statuses:
// a reader that goes away (PIPE) and a file size limit (XFSZ). Each write
// fails instead, through the ordinary error path.
struct WriteSignalCase {
  std::string name;
  bool reader_gone;  // standard output a pipe nobody reads any more
  long file_size_limit;
  std::string expected;  // in the output, with "status N" from the shell
};

void PrintTo(const WriteSignalCase& c, std::ostream* os) { *os << c.name; }

class WriteSignalTest : public ::testing::TestWithParam<WriteSignalCase> {};

TEST_P(WriteSignalTest, WriteFailsInsteadOfTheProgramDying) {
  const WriteSignalCase& c = GetParam();
  std::vector<std::string> environment =
      FakeTimeEnvironment("2026-12-01 12:00:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  TempDir dir;
  ::mkdir((dir / "bulletins").c_str(), 0777);
  WriteFile(
      dir / "FEASTEL.CFG",
      ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                  "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  // "$0" is the executable; a cross build's runs under its emulator.
  std::string line = "\"$0\"";
  for (const std::string& word : EmulatorWords()) {
    line.insert(line.find("\"$0\""), "'" + word + "' ");
  }
  RunResult run = RunProgram(
      "/bin/bash", dir.path(),
      RunOptions{environment,
                 {"-c", line + "; echo \"status $?\" >&2", FEASTEL_BINARY},
                 "",
                 c.file_size_limit,
                 "",
                 c.reader_gone});
  EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, WriteSignalTest,
    ::testing::Values(
        WriteSignalCase{"ReaderGoesAway", true, -1,
                        "feastel: cannot write to standard output\nstatus 2"},
        WriteSignalCase{
            "FileSizeLimit", false, 100,
            "Tell us the error # was:  61\nbulletins\\DAILY.ANS: "
            "File too large\nfeastel: 2026-12-01  countdown 24 days to "
            "Christmas Day; stopped, error 61; bulletins written: "
            "none\nstatus 1"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace feastel::testing
