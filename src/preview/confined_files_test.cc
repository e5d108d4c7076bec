// Tests for the file system that writes in one directory only, on the real
// file system in temporary directories.
#include "preview/confined_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FileExists;
using testing::ReadFile;
using testing::ScopedChdir;
using testing::TempDir;
using testing::WriteFile;

class ConfinedFilesTest : public ::testing::Test {
 protected:
  ConfinedFilesTest() : inside_(root_ / "inside"), outside_(root_ / "outside") {
    std::filesystem::create_directory(inside_);
    std::filesystem::create_directory(outside_);
  }

  void Write(const std::string& path) {
    auto file = Confined().CreateReplacing(path);
    file->Write("new");
    file->Commit();
  }

  ConfinedFiles Confined() {
    return ConfinedFiles(posix_, posix_.ResolvePath(inside_));
  }

  void ExpectRefused(const std::string& path) {
    try {
      Write(path);
      ADD_FAILURE() << "written: " << path;
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.code(), kPermissionDenied) << path;
    }
  }

  TempDir root_;
  std::string inside_;
  std::string outside_;
  SystemFiles posix_;
};

TEST_F(ConfinedFilesTest, WritesAndRemovesInsideItsDirectory) {
  Write(inside_ + "/DAILY.ANS");
  EXPECT_EQ(ReadFile(inside_ + "/DAILY.ANS"), "new");
  ScopedChdir here(inside_);
  Write("KESTROM.DAT");
  Confined().Remove("KESTROM.DAT");
  EXPECT_FALSE(FileExists(inside_ + "/KESTROM.DAT"));
}

TEST_F(ConfinedFilesTest, RefusesEveryWayOut) {
  if (feastel::testing::OnWindows())
    GTEST_SKIP() << "Wine cannot make symbolic links";
  std::filesystem::create_directory(inside_ + "/sub");
  std::filesystem::create_directory_symlink(outside_, inside_ + "/link");
  ExpectRefused(outside_ + "/DAILY.ANS");
  ExpectRefused(inside_ + "/../outside/DAILY.ANS");
  ExpectRefused(inside_ + "\\..\\outside\\DAILY.ANS");
  ExpectRefused(inside_ + "/sub/DAILY.ANS");
  ExpectRefused(inside_ + "/link/DAILY.ANS");
  ExpectRefused(inside_ + "/..");
  ExpectRefused(inside_ + "/");
  EXPECT_TRUE(testing::ListDirectory(outside_).empty());
  EXPECT_TRUE(testing::ListDirectory(inside_ + "/sub").empty());
}

TEST_F(ConfinedFilesTest, RefusesALinkThatLeadsOut) {
  if (feastel::testing::OnWindows())
    GTEST_SKIP() << "Wine cannot make symbolic links";
  WriteFile(outside_ + "/BULLETIN.ANS", "old");
  std::filesystem::create_symlink(outside_ + "/BULLETIN.ANS",
                                  inside_ + "/DAILY.ANS");
  ExpectRefused(inside_ + "/DAILY.ANS");
  try {
    Confined().Remove(inside_ + "/DAILY.ANS");
    ADD_FAILURE() << "removed";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPermissionDenied);
  }
  EXPECT_EQ(ReadFile(outside_ + "/BULLETIN.ANS"), "old");
}

TEST_F(ConfinedFilesTest, RefusesRelativePathsFromElsewhere) {
  ScopedChdir here(outside_);
  ExpectRefused("KESTROM.DAT");
  EXPECT_FALSE(FileExists(outside_ + "/KESTROM.DAT"));
}

TEST_F(ConfinedFilesTest, ReadsAnywhere) {
  WriteFile(outside_ + "/XMAS.ANS", "screen");
  char buffer[16];
  auto file = Confined().OpenForReading(outside_ + "/XMAS.ANS");
  EXPECT_EQ(std::string(buffer, file->Read(buffer, sizeof buffer)), "screen");
  // Windows opens a name in any case, so the name as given is found.
  EXPECT_EQ(
      Confined().FindIgnoringCase(outside_ + "/xmas.ans"),
      outside_ + (feastel::testing::OnWindows() ? "/xmas.ans" : "/XMAS.ANS"));
}

}  // namespace
}  // namespace feastel
