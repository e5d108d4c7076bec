// Directories and where paths lead on POSIX: making a directory, resolving
// a path to its real absolute form, telling a symbolic link apart.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/failure.h"
#include "platform/files.h"

namespace feastel {
namespace {

// The native path, refusing a NUL byte, which would silently cut it short.
std::string CheckedPath(const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    throw RunFailure(kBadFileName, "file name holds a NUL byte");
  }
  return NativePath(path);
}

}  // namespace

void SystemFiles::MakeDirectory(const std::string& path) {
  if (::mkdir(CheckedPath(path).c_str(), 0777) != 0 && errno != EEXIST) {
    ThrowErrno(errno, FileAction::kWrite, path);
  }
}

std::string SystemFiles::ResolvePath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(
      ::realpath(CheckedPath(path).c_str(), nullptr), &std::free);
  if (resolved == nullptr) ThrowErrno(errno, FileAction::kWrite, path);
  return std::string(resolved.get());
}

bool SystemFiles::IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(CheckedPath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A rename may not replace another user's file in a sticky directory (such
// as a shared /tmp-like bulletin folder) unless this user owns the folder.
std::string SystemFiles::ReplaceRefusal(const std::string& path) {
  std::string native = CheckedPath(path);
  struct stat file {
  }, directory{};
  if (::lstat(native.c_str(), &file) != 0 || !S_ISREG(file.st_mode) ||
      ::stat(DirectoryOf(native).c_str(), &directory) != 0) {
    return "";
  }
  uid_t me = ::geteuid();
  if ((directory.st_mode & S_ISVTX) == 0 || me == 0 || file.st_uid == me ||
      directory.st_uid == me) {
    return "";
  }
  return "belongs to another user (uid " + std::to_string(file.st_uid) +
         ") in a sticky directory, where only its owner may replace it";
}

}  // namespace feastel
