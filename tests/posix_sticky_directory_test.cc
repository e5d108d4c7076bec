// A bulletin of another user in a sticky bulletin directory: the board's
// user may not replace it, so the night stops, and --check, run as that
// user, says so as an error first.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

constexpr uid_t kRunner = kBoardUser;  // no root
constexpr gid_t kRunnerGroup = kBoardUserGroup;

// A built program, with `options`, run as the board's user in `dir`.
RunResult RunBuiltAsBoardUser(const std::string& binary, const std::string& dir,
                              const std::vector<std::string>& options) {
  std::vector<std::string> words = EmulatorWords();
  words.push_back(binary);
  words.insert(words.end(), options.begin(), options.end());
  return RunAsBoardUser(dir, words);
}

TEST(StickyDirectoryTest, AnotherUsersBulletinStopsTheNightAndTheCheck) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the owners";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
  TempDir dir;
  ::mkdir((dir / "bulletins").c_str(), 01777);
  ::chmod((dir / "bulletins").c_str(), 01777);
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  WriteFile(dir / "bulletins/DAILY.ANS", "old");
  ASSERT_EQ(::chown((dir / "bulletins/DAILY.ANS").c_str(), 4245, 4245), 0);
  ::chmod((dir / "bulletins/DAILY.ANS").c_str(), 0666);
  ASSERT_EQ(::chown(dir.path().c_str(), kRunner, kRunnerGroup), 0);

  RunResult check =
      RunBuiltAsBoardUser(FEASTEL_PREVIEW_BINARY, dir.path(), {"--check"});
  EXPECT_EQ(check.exit_status, 1) << check.output;
  EXPECT_NE(check.output.find("FEASTEL.CFG:3: error: bulletin "
                              "\"bulletins\\DAILY.ANS\" belongs to another "
                              "user (uid 4245) in a sticky directory"),
            std::string::npos)
      << check.output;
  RunResult run = RunBuiltAsBoardUser(FEASTEL_BINARY, dir.path(), {});
  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_EQ(ReadFile(dir / "bulletins/DAILY.ANS"), "old");
}

}  // namespace
}  // namespace feastel::testing
