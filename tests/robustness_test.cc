// The built feastel under conditions a board meets over years: two runs at
// once, a console that cannot be written, and configuration files with odd
// bytes. None may crash, hang, lose a bulletin or write a stray file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLines = {
    "screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
    "bulletins\\DAILY.ASC", "Thanks for calling!"};
const std::vector<std::string> kBulletins = {"DAILY.ANS", "DAILY.ASC",
                                             "DAILY.RIP"};

void MakeBoard(const TempDir& dir, const std::string& config) {
  MakeBoardDirectories(dir.path());
  WriteFile(dir / "FEASTEL.CFG", config);
}

RunResult RunOn(const TempDir& dir, const std::string& when) {
  return RunFeastel(dir.path(),
                    RunOptions{FakeTimeEnvironment(when), {}, "", -1});
}

// Two runs of different days at once, over and over, while a reader keeps
// opening the bulletins: every run succeeds, every read is one whole
// bulletin of some day, and each bulletin left is that of one of the two
// days run last.
TEST(RobustnessTest, ConcurrentRunsNeverShowAPartialBulletin) {
  if (FakeTimeEnvironment("2026-12-01 00:00:00").empty()) {
    GTEST_SKIP() << NoFakeTimeReason();
  }
  // The complete bulletins of each day, from boards of their own.
  const std::vector<std::string> days = {
      "2026-12-06 10:00:00", "2026-12-10 10:00:00", "2026-12-15 10:00:00"};
  std::set<std::string> complete;
  std::map<std::string, std::vector<std::string>> of_day;
  for (const std::string& day : days) {
    TempDir reference;
    MakeBoard(reference, ConfigText(kLines));
    ASSERT_EQ(RunOn(reference, day).exit_status, 0);
    for (const std::string& name : kBulletins) {
      of_day[day].push_back(ReadFile(reference / ("bulletins/" + name)));
      complete.insert(of_day[day].back());
    }
  }
  TempDir dir;
  MakeBoard(dir, ConfigText(kLines));
  ASSERT_EQ(RunOn(dir, days[0]).exit_status, 0);

  std::atomic<bool> done = false;
  std::atomic<int> reads = 0;
  std::vector<std::string> partial;
  // On Windows a reader may be refused for the moment the file is being
  // replaced; under Wine one libfaketime date serves all of a test's runs at
  // a time, so both runs take the same day there.
  const bool windows = feastel::testing::OnWindows();
  const std::string second_day = windows ? days[1] : days[2];
  std::thread reader([&] {
    while (!done) {
      for (const std::string& name : kBulletins) {
        std::string bytes;
        try {
          bytes = ReadFile(dir / ("bulletins/" + name));
        } catch (const std::runtime_error&) {
          if (!windows) throw;
          continue;
        }
        if (!complete.count(bytes)) partial.push_back(bytes);
        ++reads;
      }
    }
  });
  std::vector<std::string> failed_runs;
  for (int round = 0; round < 25; ++round) {
    RunResult first_run, second_run;
    std::thread first([&] { first_run = RunOn(dir, days[1]); });
    std::thread second([&] { second_run = RunOn(dir, second_day); });
    first.join();
    second.join();
    for (const RunResult* run : {&first_run, &second_run}) {
      if (run->exit_status != 0) failed_runs.push_back(run->output);
    }
  }
  done = true;
  reader.join();
  EXPECT_TRUE(failed_runs.empty())
      << failed_runs.size() << " failed runs, e.g.\n"
      << failed_runs.front();
  for (std::size_t i = 0; i < kBulletins.size(); ++i) {
    std::string left = ReadFile(dir / ("bulletins/" + kBulletins[i]));
    EXPECT_TRUE(left == of_day[days[1]][i] || left == of_day[second_day][i])
        << kBulletins[i] << " is not of the last days run";
  }
  EXPECT_TRUE(partial.empty()) << partial.size() << " partial reads, e.g.\n"
                               << partial.front();
  EXPECT_GT(reads, 0);
  for (const auto& entry : fs::directory_iterator(dir / "bulletins")) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("."))
        << entry.path();
  }
}

// Like any well-behaved tool, feastel says when its output went nowhere, and
// ends with 2: the bulletins are done, but the operator never saw how.
TEST(RobustnessTest, UnwritableStandardOutputEndsWithTwo) {
  TempDir dir;
  MakeBoard(dir, ConfigText(kLines));
  RunResult run = RunFeastel(dir.path(), RunOptions{{}, {}, "/dev/full", -1});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_NE(run.output.find("cannot write to standard output"),
            std::string::npos)
      << run.output;
  // The bulletins themselves are complete: each ends with the trailer line.
  for (const std::string& name : kBulletins) {
    std::string bytes = ReadFile(dir / ("bulletins/" + name));
    EXPECT_TRUE(bytes.ends_with("Thanks for calling!\r\n")) << name;
  }
}

struct HostileCase {
  std::string name;
  std::string config;
  int exit_status;  // 0 when the file works as written, 1 for the trap
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

std::string WithLine(int line, const std::string& text) {
  std::vector<std::string> lines = kLines;
  lines.resize(31);
  lines[line - 1] = text;
  return ConfigText(lines);
}

class HostileConfigTest : public ::testing::TestWithParam<HostileCase> {};

// Each file either works as written or ends in the trap; nothing appears
// outside the configured bulletins.
TEST_P(HostileConfigTest, WorksOrTrapsAndWritesNothingElse) {
  const HostileCase& c = GetParam();
  if (FakeTimeEnvironment("2026-12-12 12:00:00").empty()) {
    GTEST_SKIP() << NoFakeTimeReason();
  }
  TempDir dir;
  MakeBoard(dir, c.config);
  RunResult run = RunOn(dir, "2026-12-12 12:00:00");
  EXPECT_EQ(run.exit_status, c.exit_status) << run.output;
  std::vector<std::string> expected = {"FEASTEL.CFG", "bulletins", "screens"};
  EXPECT_EQ(ListDirectory(dir.path()), expected);
  std::vector<std::string> bulletins = ListDirectory(dir / "bulletins");
  if (c.exit_status == 0) {
    EXPECT_EQ(bulletins, kBulletins);
  } else {
    EXPECT_TRUE(bulletins.empty());
  }
}

std::string ManyLines() {
  std::string config = ConfigText(kLines);
  for (int i = 0; i < 10000; ++i)
    config += "line " + std::to_string(i) + "\r\n";
  return config;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, HostileConfigTest,
    ::testing::Values(
        HostileCase{"NulInTrailer", WithLine(5, std::string("Tha\0nks", 7)), 0},
        HostileCase{"NulInPath",
                    WithLine(3, std::string("bulletins\\D\0AILY.ANS", 20)), 1},
        HostileCase{"HighBytes", WithLine(5, "\x80\xb3\xcd\xfe\xff caf\x82"),
                    0},
        HostileCase{"LoneCarriageReturn", WithLine(5, "one\rtwo"), 0},
        HostileCase{"ByteOrderMark", WithLine(1, "\xef\xbb\xbfscreens"), 0},
        HostileCase{"TenThousandLines", ManyLines(), 0},
        HostileCase{"AllNul", std::string(4096, '\0'), 1},
        HostileCase{"OnlyCarriageReturns", std::string(100, '\r'), 1}),
    [](const ::testing::TestParamInfo<HostileCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace feastel::testing
