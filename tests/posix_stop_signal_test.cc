// Signals through the real executable: a stop at a random point of a large
// holiday join leaves no temporary and no KESTROM.DAT, and the old bulletins
// or complete new ones; a killed run's debris goes with the next run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

constexpr std::size_t kScreenSize = 48 << 20;
// A whole join takes seconds under valgrind.
constexpr int kTimeoutSeconds = 300;
const std::vector<std::string> kBulletins{"DAILY.ANS", "DAILY.ASC",
                                          "DAILY.RIP"};

class StopSignalFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_ = FakeTimeEnvironment("1995-12-25 12:00:00");
    if (environment_.empty()) GTEST_SKIP() << "libfaketime is not installed";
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

  // Waits until the run has begun its join (KESTROM.DAT or a temporary has
  // appeared) or has ended, so that the signal comes while the program's own
  // handler is in place also where start-up is slow (valgrind, an emulator).
  void AwaitJoin(const StartedProgram& program) {
    const std::string stat_path =
        "/proc/" + std::to_string(program.pid) + "/stat";
    for (int tries = 0; tries < 12000; ++tries) {
      if (ListDirectory(dir_.path()).size() > 3 ||
          ListDirectory(dir_ / "bulletins").size() > kBulletins.size()) {
        return;
      }
      std::ifstream in(stat_path);
      std::string stat((std::istreambuf_iterator<char>(in)),
                       std::istreambuf_iterator<char>());
      if (stat.empty() || stat.find(") Z ") != std::string::npos) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  StartedProgram Start() {
    return StartProgram(FEASTEL_BINARY, dir_.path(),
                        RunOptions{environment_, {}, "", -1});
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

TEST_P(StopSignalTest, StopAtRandomPointsLeavesNothingBehind) {
  std::mt19937 random(std::random_device{}());
  int trapped = 0;
  for (int round = 0; round < 4; ++round) {
    StartedProgram program = Start();
    AwaitJoin(program);
    std::this_thread::sleep_for(std::chrono::milliseconds(
        std::uniform_int_distribution<int>(0, 300)(random)));
    ::kill(program.pid, GetParam());
    RunResult result = FinishProgram(program, kTimeoutSeconds);
    if (result.exit_status == 0) continue;  // done before the signal came
    ++trapped;
    EXPECT_EQ(result.exit_status, 1) << result.output;
    EXPECT_NE(result.output.find("Tell us the error # was:  72"),
              std::string::npos)
        << result.output;
    ExpectNothingLeftBehind();
  }
  RecordProperty("trapped", trapped);
}

TEST_F(StopSignalFixture, NextRunRemovesWhatAKilledRunLeft) {
  bool debris = false;
  for (int delay = 50; delay < 2000 && !debris; delay *= 2) {
    StartedProgram program = Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    ::kill(program.pid, SIGKILL);
    FinishProgram(program, kTimeoutSeconds);
    debris = ListDirectory(dir_ / "bulletins").size() > kBulletins.size();
  }
  if (!debris) GTEST_SKIP() << "no kill came in the middle of a join";
  RunResult result = FinishProgram(Start(), kTimeoutSeconds);
  EXPECT_EQ(result.exit_status, 0) << result.output;
  ExpectNothingLeftBehind();
}

// Signals that would end the program from outside the promised statuses:
// a reader that goes away (PIPE) and a file size limit (XFSZ). Each write
// fails instead, through the ordinary error path.
struct WriteSignalCase {
  std::string name;
  std::string shell_line;  // run by bash with $0 the executable
  long file_size_limit;
  std::string expected;  // in the output, with "status N" from the shell
};

void PrintTo(const WriteSignalCase& c, std::ostream* os) { *os << c.name; }

class WriteSignalTest : public ::testing::TestWithParam<WriteSignalCase> {};

TEST_P(WriteSignalTest, WriteFailsInsteadOfTheProgramDying) {
  const WriteSignalCase& c = GetParam();
  std::vector<std::string> environment =
      FakeTimeEnvironment("2026-12-01 12:00:00");
  if (environment.empty()) GTEST_SKIP() << "libfaketime is not installed";
  TempDir dir;
  ::mkdir((dir / "bulletins").c_str(), 0777);
  WriteFile(
      dir / "FEASTEL.CFG",
      ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                  "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  // "$0" is the executable; a cross build's runs under its emulator.
  std::string line = c.shell_line;
  for (const std::string& word : EmulatorWords()) {
    line.insert(line.find("\"$0\""), "'" + word + "' ");
  }
  RunResult run = RunProgram(
      "/bin/bash", dir.path(),
      RunOptions{
          environment,
          {"-c", line + "; echo \"status ${PIPESTATUS[0]}\"", FEASTEL_BINARY},
          "",
          c.file_size_limit});
  EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, WriteSignalTest,
    ::testing::Values(
        WriteSignalCase{"ReaderGoesAway", "\"$0\" | (exec 0<&-; sleep 0.5)", -1,
                        "feastel: cannot write to standard output\nstatus 2"},
        WriteSignalCase{
            "FileSizeLimit", "\"$0\"", 100,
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
