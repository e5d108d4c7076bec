// A replaced bulletin keeps its owner, group and mode, run as an ordinary
// user through the real executable; one whose group the user may not set
// is written and named as a problem (exit status 2).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

constexpr uid_t kRunner = kBoardUser;            // the board's user, no root
constexpr gid_t kBoardGroup = 4243;              // the runner is a member
constexpr gid_t kRunnerGroup = kBoardUserGroup;  // the runner's own group
constexpr gid_t kOtherGroup = 4244;              // the runner is not

struct OwnerCase {
  std::string name;
  uid_t owner;
  gid_t group;
  int exit_status;
  std::string problem;  // in the output when not empty
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class BulletinOwnerTest : public ::testing::TestWithParam<OwnerCase> {};

// The groups the runner is in.
const std::vector<unsigned> kRunnerGroups = {kBoardGroup, kRunnerGroup};

// Whether the runner may read `path`, every directory above it included.
bool RunnerCanRead(const std::string& path) {
  return RunAsBoardUser("/", {"/usr/bin/test", "-r", path}, kRunnerGroups)
             .exit_status == 0;
}

TEST_P(BulletinOwnerTest, ReplacedBulletinKeepsOwnerGroupAndMode) {
  const OwnerCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the owners";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
  std::vector<std::string> environment =
      FakeTimeEnvironment("2026-12-01 12:00:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  // The build tree may lie where only root may enter (a checkout in
  // /root): the runner gets a copy of the program in a directory of its own.
  TempDir programs;
  const std::string program = programs / "feastel";
  std::filesystem::copy_file(FEASTEL_BINARY, program);
  ASSERT_EQ(::chmod(programs.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  // What else the run needs: libfaketime, a cross build's emulator and its
  // libraries, which cannot be copied one by one.
  std::vector<std::string> needed = {
      program, environment[0].substr(environment[0].find('=') + 1)};
  for (const std::string& word : EmulatorWords()) {
    if (word.starts_with("/")) needed.push_back(word);
  }
  for (const std::string& path : needed) {
    if (!RunnerCanRead(path)) {
      GTEST_SKIP() << "the board's user cannot reach " << path;
    }
  }
  TempDir dir;
  ::mkdir((dir / "bulletins").c_str(), 0777);
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  for (const char* name : {"DAILY.ANS", "DAILY.ASC"}) {
    std::string path = dir / "bulletins/" + name;
    WriteFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  }
  ASSERT_EQ(::chown(dir.path().c_str(), kRunner, kBoardGroup), 0);
  ASSERT_EQ(::chown((dir / "bulletins").c_str(), kRunner, kBoardGroup), 0);

  // The clock is set for feastel alone, after the change of user.
  std::vector<std::string> words = {"/usr/bin/env"};
  words.insert(words.end(), environment.begin(), environment.end());
  for (const std::string& word : EmulatorWords()) words.push_back(word);
  words.push_back(program);
  RunResult run = RunAsBoardUser(dir.path(), words, kRunnerGroups);
  EXPECT_EQ(run.exit_status, c.exit_status) << run.output;
  if (!c.problem.empty()) {
    EXPECT_NE(run.output.find(c.problem), std::string::npos) << run.output;
  }
  for (const char* name : {"DAILY.ANS", "DAILY.ASC"}) {
    std::string path = dir / "bulletins/" + name;
    EXPECT_TRUE(ReadFile(path).ends_with("Thanks for calling!\r\n")) << name;
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    if (c.problem.empty()) {
      EXPECT_EQ(st.st_uid, c.owner) << name;
      EXPECT_EQ(st.st_gid, c.group) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, BulletinOwnerTest,
    ::testing::Values(
        OwnerCase{"OwnFileSharedWithTheBoardGroup", kRunner, kBoardGroup, 0,
                  ""},
        OwnerCase{"GroupTheRunnerIsNotIn", kRunner, kOtherGroup, 2,
                  "Could not keep the group of bulletins\\DAILY.ANS (uid 4242, "
                  "gid 4244; now uid 4242, gid 4246): Operation not permitted"},
        OwnerCase{"AnotherUsersFile", 4245, kBoardGroup, 2,
                  "Could not keep the owner of bulletins\\DAILY.ASC"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
