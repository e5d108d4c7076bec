// Tests for the Windows file layer: the one table from Windows errors to
// FailureCode numbers, atomic replacement with the old file's attributes,
// a reader holding the bulletin open, and names in the OEM code page.
#include <windows.h>
// windows.h names its own file replacement ReplaceFile, as a macro.
#undef ReplaceFile

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/win32_failure.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FailureOf;
using testing::ListDirectory;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(Win32FailureTest, WindowsErrorsTakeTheCodesOfTheirKind) {
  struct Case {
    DWORD error;
    FailureCode read_code;
    FailureCode write_code;
  };
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, kFileNotFound, kPathNotFound},
      {ERROR_PATH_NOT_FOUND, kFileNotFound, kPathNotFound},
      {ERROR_ACCESS_DENIED, kPermissionDenied, kPermissionDenied},
      {ERROR_WRITE_PROTECT, kPermissionDenied, kPermissionDenied},
      {ERROR_DISK_FULL, kDiskFull, kDiskFull},
      {ERROR_HANDLE_DISK_FULL, kDiskFull, kDiskFull},
      {ERROR_NOT_READY, kDiskNotReady, kDiskNotReady},
      {ERROR_INVALID_NAME, kBadFileName, kBadFileName},
      {ERROR_FILENAME_EXCED_RANGE, kBadFileName, kBadFileName},
      {ERROR_SHARING_VIOLATION, kPathAccessError, kPathAccessError},
      {ERROR_FILE_EXISTS, kPathAccessError, kPathAccessError},
      {ERROR_DIRECTORY, kPathNotFound, kPathNotFound},
      {ERROR_CRC, kDeviceIoError, kDeviceIoError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FailureCodeForWindowsError(c.error, FileAction::kRead),
              c.read_code);
    EXPECT_EQ(FailureCodeForWindowsError(c.error, FileAction::kWrite),
              c.write_code);
  }
}

TEST(Win32FilesTest, ReplacesContentAndKeepsAttributes) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "DAILY.ANS", "old bulletin");
  std::string path = dir.path() + "\\DAILY.ANS";
  ASSERT_TRUE(::SetFileAttributesA(
      path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ReplaceFile(files, path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_NE(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"DAILY.ANS"});
}

TEST(Win32FilesTest, SlashAndBackslashBothSeparate) {
  TempDir dir;
  SystemFiles files;
  testing::MakeDirectory(dir / "BULL");
  ReplaceFile(files, dir.path() + "\\BULL/DAILY.ASC", "plain");
  EXPECT_EQ(ReadFile(dir / "BULL/DAILY.ASC"), "plain");
  EXPECT_EQ(files.FindIgnoringCase(dir.path() + "/bull\\daily.asc"),
            dir.path() + "/bull\\daily.asc");
}

TEST(Win32FilesTest, UncommittedFileLeavesTheOldOneAndNoTemporary) {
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

TEST(Win32FilesTest, ReadOnlyBulletinIsKeptAndRefused) {
  TempDir dir;
  SystemFiles files;
  WriteFile(dir / "DAILY.ANS", "kept");
  std::string path = dir / "DAILY.ANS";
  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(FailureOf([&] { ReplaceFile(files, path, "new"); }), 70);
  EXPECT_EQ(ReadFile(path), "kept");
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A caller's node opens the bulletin without sharing its deletion, which
// blocks the replacement until it lets go.
HANDLE OpenLikeAReader(const std::string& path) {
  return ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(Win32FilesTest, WaitsBrieflyForAReaderToLetGo) {
  TempDir dir;
  SystemFiles files;
  std::string path = dir / "DAILY.ANS";
  WriteFile(path, "old bulletin");
  HANDLE reader = OpenLikeAReader(path);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  std::thread release([reader] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::CloseHandle(reader);
  });
  EXPECT_EQ(FailureOf([&] { ReplaceFile(files, path, "new"); }), 0);
  release.join();
  EXPECT_EQ(ReadFile(path), "new");
}

TEST(Win32FilesTest, AReaderThatNeverLetsGoKeepsTheOldBulletin) {
  TempDir dir;
  SystemFiles files;
  std::string path = dir / "DAILY.ANS";
  WriteFile(path, "old bulletin");
  HANDLE reader = OpenLikeAReader(path);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  int code = FailureOf([&] { ReplaceFile(files, path, "new"); });
  ::CloseHandle(reader);
  EXPECT_TRUE(code == 70 || code == 75) << code;
  EXPECT_EQ(ReadFile(path), "old bulletin");
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"DAILY.ANS"});
}

TEST(Win32FilesTest, NamesAreOemCodePageBytes) {
  if (::GetOEMCP() != 437) GTEST_SKIP() << "the OEM code page is not 437";
  TempDir dir;
  SystemFiles files;
  ReplaceFile(files, dir.path() + "\\F\x84TE.ANS",
              "bytes");  // 0x84 is a-umlaut
  std::wstring wide =
      std::filesystem::path(dir.path()).wstring() + L"\\F\u00e4TE.ANS";
  EXPECT_NE(::GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(FailureOf([&] { files.OpenForReading(std::string(300, 'N')); }),
            64);
}

// A run killed outright leaves its temporary; the next run removes it, even
// when a new process has the old one's id, but not the temporary of a run
// still going, nor anything else of that name.
TEST(Win32FilesTest, NextRunRemovesTheTemporaryOfAGoneRun) {
  TempDir dir;
  SystemFiles files;
  // Windows process ids are multiples of 4: this one belongs to no process.
  const std::string gone = ".feastel-99999999-1.tmp";
  // This process's id, on a file last written before it started: left by
  // an earlier process that had the same id.
  const std::string reused =
      ".feastel-" + std::to_string(::GetCurrentProcessId()) + "-998.tmp";
  const std::string running =
      ".feastel-" + std::to_string(::GetCurrentProcessId()) + "-999.tmp";
  const std::string folder = ".feastel-99999998-1.tmp";
  WriteFile(dir / gone, "half a bulletin");
  WriteFile(dir / reused, "half a bulletin");
  FILETIME long_ago{};  // 1601
  HANDLE old_file =
      ::CreateFileA((dir / reused).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(old_file, INVALID_HANDLE_VALUE);
  long_ago.dwLowDateTime = 1;
  ASSERT_TRUE(::SetFileTime(old_file, nullptr, nullptr, &long_ago));
  ::CloseHandle(old_file);
  WriteFile(dir / running, "a bulletin on its way");
  ASSERT_TRUE(std::filesystem::create_directory(dir / folder));
  ReplaceFile(files, dir.path() + "\\DAILY.ANS", "new");
  std::vector<std::string> left{folder, running, "DAILY.ANS"};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(ListDirectory(dir.path()), left);
}

}  // namespace
}  // namespace feastel
