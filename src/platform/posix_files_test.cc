// Tests for the real file system layer: atomic replacement that never leaves
// a half-written bulletin, links and permissions, and the failure codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FailureOf;
using testing::FileExists;
using testing::ListDirectory;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(PosixFilesTest, ReplacesContentAndKeepsPermissions) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "DAILY.ANS", "old bulletin");
  ::chmod((dir / "DAILY.ANS").c_str(), 0640);
  ReplaceFile(files, dir / "DAILY.ANS", "new");
  EXPECT_EQ(ReadFile(dir / "DAILY.ANS"), "new");
  struct stat st {};
  ::stat((dir / "DAILY.ANS").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"DAILY.ANS"});
}

TEST(PosixFilesTest, UncommittedFileLeavesTheOldOneAndNoTemporary) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "DAILY.ANS", "old bulletin");
  {
    auto file = files.CreateReplacing(dir / "DAILY.ANS");
    file->Write(std::string(1 << 20, 'x'));
  }
  EXPECT_EQ(ReadFile(dir / "DAILY.ANS"), "old bulletin");
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"DAILY.ANS"});
}

TEST(PosixFilesTest, BackslashSeparatesDirectories) {
  TempDir dir;
  SystemFiles files;
  ::mkdir((dir / "out").c_str(), 0755);
  ReplaceFile(files, dir.path() + "\\out\\DAILY.ASC", "text");
  EXPECT_EQ(ReadFile(dir / "out/DAILY.ASC"), "text");
}

TEST(PosixFilesTest, SymbolicLinkStaysAndItsTargetIsReplaced) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "target.ans", "an old bulletin, longer than the new");
  ASSERT_EQ(::symlink("target.ans", (dir / "DAILY.ANS").c_str()), 0);
  struct stat old_target {};
  ::stat((dir / "target.ans").c_str(), &old_target);
  ReplaceFile(files, dir / "DAILY.ANS", "new");
  struct stat st {};
  ::lstat((dir / "DAILY.ANS").c_str(), &st);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(dir / "target.ans"), "new");
  // Replaced by a rename, as a regular file is, not written over in place.
  ::stat((dir / "target.ans").c_str(), &st);
  EXPECT_NE(st.st_ino, old_target.st_ino);
}

// A child with a file-size limit makes writes fail with EFBIG, even as root.
TEST(PosixFilesTest, WriteFailingHalfwayLeavesTheOldBulletin) {
  TempDir dir;
  WriteFile(dir / "DAILY.ANS", "old bulletin");
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SystemFiles files;
    int code = FailureOf([&] {
      ReplaceFile(files, dir / "DAILY.ANS", std::string(1 << 20, 'x'));
    });
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kDiskFull);
  EXPECT_EQ(ReadFile(dir / "DAILY.ANS"), "old bulletin");
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"DAILY.ANS"});
}

// The destination turns into a directory between the start of the write
// and its commit, so the final rename fails: the failure reaches the caller
// and no temporary file is left.
TEST(PosixFilesTest, RenameFailingAtCommitLeavesNoTemporary) {
  TempDir dir;
  SystemFiles files;
  auto file = files.CreateReplacing(dir / "DAILY.ANS");
  file->Write("new bulletin");
  ::mkdir((dir / "DAILY.ANS").c_str(), 0755);
  WriteFile(dir / "DAILY.ANS/keep", "x");
  EXPECT_EQ(FailureOf([&] { file->Commit(); }), kPathAccessError);
  file.reset();
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"DAILY.ANS"});
}

TEST(PosixFilesTest, FailureCodesForBadDestinations) {
  TempDir dir;
  SystemFiles files;
  ::mkdir((dir / "adir").c_str(), 0755);
  WriteFile(dir / "afile", "x");
  const std::pair<std::string, int> cases[] = {
      {dir / "missing/DAILY.ANS", kPathNotFound},
      {dir / "adir", kPathAccessError},
      {dir / std::string(300, 'n'), kBadFileName},
      {dir / "afile/DAILY.ANS", kPathNotFound},
      {"", kBadFileName},
      {dir / std::string("a\0b", 3), kBadFileName},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureOf([&] { ReplaceFile(files, c.first, "x"); }), c.second)
        << c.first;
  }
  EXPECT_EQ(ListDirectory(dir.path()),
            (std::vector<std::string>{"adir", "afile"}));
}

TEST(PosixFilesTest, ReadingFailures) {
  TempDir dir;
  SystemFiles files;
  ::mkdir((dir / "adir").c_str(), 0755);
  EXPECT_EQ(FailureOf([&] { files.OpenForReading(dir / "nothing"); }),
            kFileNotFound);
  EXPECT_EQ(FailureOf([&] {
              char buffer[16];
              files.OpenForReading(dir / "adir")->Read(buffer, sizeof buffer);
            }),
            kPathAccessError);
}

TEST(PosixFilesTest, FindsAScreenIgnoringCase) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "newy.ans", "a");
  WriteFile(dir / "XMAS.ANS", "b");
  WriteFile(dir / "Full.Ans", "c");
  WriteFile(dir / "FULL.ans", "d");
  EXPECT_EQ(files.FindIgnoringCase(dir / "XMAS.ANS"), dir / "XMAS.ANS");
  EXPECT_EQ(files.FindIgnoringCase(dir / "NEWY.ANS"), dir / "newy.ans");
  EXPECT_EQ(files.FindIgnoringCase(dir / "KING.ANS"), std::nullopt);
  // Two candidates: neither is taken on a guess, and the operator is told.
  EXPECT_EQ(FailureOf([&] { files.FindIgnoringCase(dir / "FULL.ANS"); }),
            kPathAccessError);
  // Shown with the directory as written, backslashes and all.
  EXPECT_EQ(files.FindIgnoringCase(dir.path() + "\\NEWY.ANS"),
            dir.path() + "\\newy.ans");
}

// What CreateReplacing does with a destination that is no regular file:
// a socket is refused, a FIFO nobody reads is refused, and a FIFO being
// read or a device is written in place, without a temporary.
TEST(PosixFilesTest, DestinationsThatAreNotRegularFiles) {
  TempDir dir;
  SystemFiles files;
  int socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, (dir / "SOCKET").c_str(),
               sizeof address.sun_path - 1);
  ASSERT_EQ(
      ::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address),
      0);
  ::close(socket_fd);
  ASSERT_EQ(::mkfifo((dir / "FIFO").c_str(), 0644), 0);
  EXPECT_EQ(FailureOf([&] { ReplaceFile(files, dir / "SOCKET", "x"); }),
            kNotRegularFile);
  EXPECT_EQ(FailureOf([&] { ReplaceFile(files, dir / "FIFO", "x"); }),
            kNotRegularFile);
  int reader = ::open((dir / "FIFO").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(FailureOf([&] { ReplaceFile(files, dir / "FIFO", "to a reader"); }),
            0);
  char got[32] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 11);
  EXPECT_EQ(std::string(got), "to a reader");
  ::close(reader);
  ASSERT_EQ(::symlink("/dev/null", (dir / "NULL").c_str()), 0);
  EXPECT_EQ(FailureOf([&] { ReplaceFile(files, dir / "NULL", "gone"); }), 0);
  EXPECT_EQ(ListDirectory(dir.path()),
            (std::vector<std::string>{"FIFO", "NULL", "SOCKET"}));
}

// A process id that no process has: a child's, once it has been waited for.
long GoneProcess() {
  pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(PosixFilesTest, ReplacingSweepsOnlyAKilledRunsTemporaries) {
  TempDir dir;
  SystemFiles files;
  const std::string gone = std::to_string(GoneProcess());
  const std::string alive = std::to_string(::getppid());
  const std::vector<std::string> kept = {
      ".feastel-" + gone + "-x.tmp",   // the counter is no number
      ".feastel-" + gone + "-3b.tmp",  // nor is this one
      ".feastel-" + gone + "-.tmp",    // no counter
      ".feastel-" + gone + "-3.TMP",   // another suffix
      ".feastel-" + alive + "-3.tmp",  // its process still runs
      "feastel-" + gone + "-3.tmp",    // not hidden: an operator's file
  };
  for (const std::string& name : kept) WriteFile(dir / name, name);
  WriteFile(dir / (".feastel-" + gone + "-3.tmp"), "left by a killed run");
  ::mkdir((dir / (".feastel-" + gone + "-4.tmp")).c_str(), 0777);
  auto out = files.CreateReplacing(dir / "DAILY.ANS");
  out->Write("new");
  out->Commit();
  std::vector<std::string> expected = kept;
  expected.push_back(".feastel-" + gone + "-4.tmp");  // not a regular file
  expected.push_back("DAILY.ANS");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ListDirectory(dir.path()), expected);
}

// The answer for a user who is not the superuser, who may write anywhere
// the file system allows: asked in a child that drops to "nobody" first.
DirectoryAccess AccessAsUnprivilegedUser(const std::string& directory) {
  if (::geteuid() != 0) return SystemFiles().CanWriteInDirectory(directory);
  pid_t child = ::fork();
  if (child == 0) {
    ::alarm(10);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(static_cast<int>(SystemFiles().CanWriteInDirectory(directory)));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100) << status;
  return static_cast<DirectoryAccess>(WEXITSTATUS(status));
}

TEST(PosixFilesTest, TellsWhetherADirectoryCanBeWritten) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "DAILY.ANS", "a");
  ::chmod(dir.path().c_str(), 0755);
  ::mkdir((dir / "ro").c_str(), 0555);
  ::mkdir((dir / "open").c_str(), 0777);
  ::chmod((dir / "open").c_str(), 0777);
  EXPECT_EQ(files.CanWriteInDirectory(dir.path()), DirectoryAccess::kWritable);
  EXPECT_EQ(files.CanWriteInDirectory(dir / "none"), DirectoryAccess::kMissing);
  EXPECT_EQ(files.CanWriteInDirectory(dir / "none/deeper"),
            DirectoryAccess::kMissing);
  EXPECT_EQ(files.CanWriteInDirectory(dir / "DAILY.ANS"),
            DirectoryAccess::kNotADirectory);
  EXPECT_EQ(files.CanWriteInDirectory(dir / "DAILY.ANS/x"),
            DirectoryAccess::kMissing);
  EXPECT_EQ(AccessAsUnprivilegedUser(dir / "ro"),
            DirectoryAccess::kNotWritable);
  EXPECT_EQ(AccessAsUnprivilegedUser(dir / "open"), DirectoryAccess::kWritable);
  EXPECT_EQ(ListDirectory(dir.path()),
            (std::vector<std::string>{"DAILY.ANS", "open", "ro"}));
}

// The lock is the board directory itself: nothing is made in it, and a
// second holder gives up with its own error once the wait is over.
TEST(PosixFilesTest, OneHolderOfTheBoardAtATime) {
  TempDir dir;
  testing::ScopedChdir in_board(dir.path());
  SystemFiles files;
  std::unique_ptr<BoardLock> held = files.LockBoard(0);
  EXPECT_EQ(FailureOf([&] { files.LockBoard(0); }), kBoardBusy);
  held.reset();
  EXPECT_NE(files.LockBoard(0), nullptr);
  EXPECT_TRUE(ListDirectory(dir.path()).empty());
}

}  // namespace
}  // namespace feastel
