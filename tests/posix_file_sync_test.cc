// The order of the system calls that make a replaced bulletin durable, seen
// by a preloaded shim in the real executable: each temporary is synced
// before it is renamed into place, and its directory after.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// One line of the shim's log: a call name and up to two paths, the second only for rename.
struct Call {
  std::string name;  // "fsync" or "rename"
  std::string first, second;
};

// Reads the log line by line; any words a line lacks stay empty.
std::vector<Call> LoggedCalls(const std::string& log) {
  std::vector<Call> calls;
  std::istringstream lines(ReadFile(log));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Call call;
    words >> call.name >> call.first >> call.second;
    calls.push_back(call);
  }
  return calls;
}

// Temporaries are matched by file name alone, so it does not matter whether fsync and rename
// logged them by the same path.
std::string LastPart(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

TEST(FileSyncTest, EachBulletinIsSyncedBeforeItsRenameAndItsDirectoryAfter) {
  std::vector<std::string> environment =
      FakeTimeEnvironment("2026-12-25 12:00:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  TempDir dir;
  MakeDirectory(dir / "screens");
  MakeDirectory(dir / "bulletins");
  // Three screens of 1000 bytes each, so all three bulletins are written.
  for (const char* form : {"ANS", "ASC", "RIP"}) {
    WriteFile(dir / "screens/XMAS." + form, std::string(1000, 'x'));
  }
  WriteFile(
      dir / "FEASTEL.CFG",
      ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                  "bulletins\\DAILY.ASC", "Merry Christmas"}));
  TempDir log_dir;
  const std::string log = log_dir / "calls";
  RunResult run = RunFeastel(
      dir.path(),
      RunOptions{WithFileCallShim(environment, {"FEASTEL_SHIM_LOG=" + log}),
                 {},
                 "",
                 -1});
  ASSERT_EQ(run.exit_status, 0) << run.output;
  // The directory fsync must be logged under this resolved path, which differs from dir/bulletins
  // when the temporary directory lies behind a link.
  const std::string bulletins =
      std::filesystem::canonical(dir / "bulletins").string();
  std::vector<Call> calls = LoggedCalls(log);
  int renamed_bulletins = 0;
  // Every rename, bulletin or not, needs an earlier fsync of a file with the same name. A rename
  // into bulletins/ must also be followed at once by an fsync of that directory.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name != "rename") continue;
    const std::string temporary = LastPart(calls[i].first);
    bool synced_before = false;
    for (std::size_t j = 0; j < i; ++j) {
      synced_before |=
          calls[j].name == "fsync" && LastPart(calls[j].first) == temporary;
    }
    EXPECT_TRUE(synced_before) << calls[i].first << " renamed unsynced";
    if (!calls[i].second.starts_with("bulletins/")) continue;
    ++renamed_bulletins;
    EXPECT_TRUE(i + 1 < calls.size() && calls[i + 1].name == "fsync" &&
                calls[i + 1].first == bulletins)
        << "the directory is not synced after " << calls[i].second;
  }
  // DAILY.RIP, DAILY.ANS and DAILY.ASC, so three.
  EXPECT_EQ(renamed_bulletins, 3) << ReadFile(log);
}

}  // namespace
}  // namespace feastel::testing
