// A replaced bulletin keeps its access ACL and user.* attributes, run as
// the board's user through the real executable; one it cannot read is a
// problem line (exit status 2) and the bulletin is written all the same.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// The board's user runs the program without root, while root only prepares the files.
constexpr uid_t kRunner = kBoardUser;  // no root
constexpr gid_t kRunnerGroup = kBoardUserGroup;

// owner and mode go to both old bulletins. When problem is set, the output must hold it, and the
// user.board check is skipped.
struct AclCase {
  std::string name;
  uid_t owner;  // of the old bulletins
  mode_t mode;  // of the old bulletins
  int exit_status;
  std::string problem;  // in the output when not empty
};

void PrintTo(const AclCase& c, std::ostream* os) { *os << c.name; }

// Reads up to 256 bytes. Any getxattr failure, such as a missing attribute or no permission to
// read it, gives "(none)", which never equals "shared".
std::string Attribute(const std::string& path, const char* name) {
  char value[256];
  ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? "(none)" : std::string(value, static_cast<size_t>(size));
}

class BulletinAclTest : public ::testing::TestWithParam<AclCase> {};

TEST_P(BulletinAclTest, ReplacedBulletinKeepsAclAndUserAttributes) {
  const AclCase& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up the owners";
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv";
  if (::access("/usr/bin/setfacl", X_OK) != 0) GTEST_SKIP() << "no setfacl";
  TempDir dir;
  ::mkdir((dir / "bulletins").c_str(), 0777);
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  for (const char* name : {"DAILY.ANS", "DAILY.ASC"}) {
    std::string path = dir / "bulletins/" + name;
    WriteFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), c.owner, kRunnerGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    // Each bulletin gets a read entry for daemon, which is looked for again after the run.
    CommandOutput("setfacl -m u:daemon:r '" + path + "'");
    // Six bytes with no terminating zero, so Attribute reads back exactly "shared".
    ASSERT_EQ(::setxattr(path.c_str(), "user.board", "shared", 6, 0), 0)
        << "the file system holds no user attributes";
  }
  // The runner owns both directories so it can make files in them.
  ASSERT_EQ(::chown(dir.path().c_str(), kRunner, kRunnerGroup), 0);
  ASSERT_EQ(::chown((dir / "bulletins").c_str(), kRunner, kRunnerGroup), 0);

  // A cross build runs the program under its emulator, whose words come first.
  std::vector<std::string> words = EmulatorWords();
  words.push_back(FEASTEL_BINARY);
  RunResult run = RunAsBoardUser(dir.path(), words);
  EXPECT_EQ(run.exit_status, c.exit_status) << run.output;
  if (!c.problem.empty()) {
    EXPECT_NE(run.output.find(c.problem), std::string::npos) << run.output;
  }
  for (const char* name : {"DAILY.ANS", "DAILY.ASC"}) {
    std::string path = dir / "bulletins/" + name;
    EXPECT_TRUE(ReadFile(path).ends_with("Thanks for calling!\r\n")) << name;
    std::string acl = CommandOutput("getfacl -cp '" + path + "'");
    EXPECT_NE(acl.find("user:daemon:r--"), std::string::npos) << acl;
    if (c.problem.empty()) {
      EXPECT_EQ(Attribute(path, "user.board"), "shared") << name;
    }
  }
}

// Owner 4245 with mode 0600 leaves the runner unable to read the old DAILY.ANS's attributes. The
// run gives status 2 and a problem line, yet both bulletins are still written and keep the daemon
// ACL entry.
INSTANTIATE_TEST_SUITE_P(
    Acls, BulletinAclTest,
    ::testing::Values(
        AclCase{"OwnBulletinSharedWithTheBoardUser", kRunner, 0640, 0, ""},
        AclCase{"AnotherUsersBulletinItsAttributesUnreadable", 4245, 0600, 2,
                "Could not keep the extended attribute user.board of "
                "bulletins\\DAILY.ANS: Permission denied"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
