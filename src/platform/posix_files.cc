// The file system on POSIX. Bulletins are replaced atomically: written to a
// temporary file beside the destination, synced, closed, then renamed over it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/ascii_text.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/posix_kept_attributes.h"
#include "platform/scoped_fd.h"
#include "platform/stop_signals.h"
#include "platform/temporary_name.h"

namespace feastel {
namespace {

constexpr std::size_t kWriteChunk = 1 << 17;

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ThrowIfStopped();
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowErrno(errno, FileAction::kWrite, path);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

class PosixInputFile : public InputFile {
 public:
  PosixInputFile(ScopedFd fd, std::string path)
      : fd_(std::move(fd)), path_(std::move(path)) {}

  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      ThrowIfStopped();
      ssize_t got = ::read(fd_.get(), buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) ThrowErrno(errno, FileAction::kRead, path_);
    }
  }

 private:
  ScopedFd fd_;
  std::string path_;
};

// Writes to a temporary file and renames it over `target` on Commit. When
// `in_place` is set (a device or FIFO), writes go straight to the target.
class PosixOutputFile : public OutputFile {
 public:
  PosixOutputFile(ScopedFd fd, std::string shown_path, std::string temp,
                  std::string target, std::unique_ptr<RemoveOnStop> on_stop)
      : fd_(std::move(fd)),
        shown_path_(std::move(shown_path)),
        temp_(std::move(temp)),
        target_(std::move(target)),
        on_stop_(std::move(on_stop)) {}

  ~PosixOutputFile() override {
    fd_.Close();
    StopSignalsHeld hold;
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
    on_stop_.reset();
  }

  void Write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() < kWriteChunk) {
      buffer_.append(bytes);
      return;
    }
    FlushBuffer();
    WriteAll(fd_.get(), bytes, shown_path_);
  }

  void Commit() override {
    FlushBuffer();
    if (!temp_.empty() && ::fsync(fd_.get()) != 0) Fail(errno);
    if (fd_.Close() != 0) Fail(errno);
    if (temp_.empty()) {
      committed_ = true;
      return;
    }
    ThrowIfStopped();
    {
      StopSignalsHeld hold;
      if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
      committed_ = true;
      on_stop_.reset();
    }
    SyncDirectory();
  }

 private:
  void FlushBuffer() {
    WriteAll(fd_.get(), buffer_, shown_path_);
    buffer_.clear();
  }

  [[noreturn]] void Fail(int error) {
    ThrowErrno(error, FileAction::kWrite, shown_path_);
  }

  // Makes the rename itself durable. The new bulletin is already complete
  // and in place, so a file system that cannot sync a directory is no fault.
  void SyncDirectory() {
    ScopedFd dir(::open(DirectoryOf(target_).c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
  }

  ScopedFd fd_;
  std::string shown_path_;
  std::string temp_;
  std::string target_;
  std::string buffer_;
  std::unique_ptr<RemoveOnStop> on_stop_;
  bool committed_ = false;
};

// Follows symbolic links so that the link stays and its target is replaced.
std::string ResolveLinks(std::string path, const std::string& shown_path,
                         struct stat* st, bool* exists) {
  for (int depth = 0; depth < 40; ++depth) {
    if (::lstat(path.c_str(), st) != 0) {
      if (errno != ENOENT) ThrowErrno(errno, FileAction::kWrite, shown_path);
      *exists = false;
      return path;
    }
    if (!S_ISLNK(st->st_mode)) {
      *exists = true;
      return path;
    }
    std::vector<char> link(4096);
    ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0) ThrowErrno(errno, FileAction::kWrite, shown_path);
    std::string next(link.data(), static_cast<std::size_t>(length));
    path = (next.front() == '/') ? next : DirectoryOf(path) + "/" + next;
  }
  ThrowErrno(ELOOP, FileAction::kWrite, shown_path);
}

std::unique_ptr<OutputFile> OpenInPlace(const std::string& target,
                                        const std::string& shown_path,
                                        mode_t mode);

// The native path, refusing a NUL byte, which would silently cut it short.
std::string CheckedNativePath(const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    throw RunFailure(kBadFileName, "file name holds a NUL byte");
  }
  return NativePath(path);
}

// What a file that is not a regular one is, in the operator's words.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "not a regular file";
}

[[noreturn]] void ThrowNotRegular(const std::string& shown_path, mode_t mode) {
  throw RunFailure(kNotRegularFile,
                   shown_path + ": " + KindOf(mode) + ", not a regular file");
}

// The directory part of `path` as written (either separator), with the
// separator: "SCREENS\" for "SCREENS\NEWY.ANS", "" for a bare name.
std::string WrittenDirectory(const std::string& path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

// Removes the temporaries that a killed run of this program left in
// `directory`: regular files named as it names them, whose process is gone.
void RemoveStaleTemporaries(const std::string& directory) {
  ScopedDir dir(::opendir(directory.c_str()));
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    auto owner = static_cast<pid_t>(TemporaryOwner(entry->d_name));
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    std::string path = directory + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      ::unlink(path.c_str());
    }
  }
}

struct Temporary {
  ScopedFd fd;
  std::string path;
  std::unique_ptr<RemoveOnStop> on_stop;
};

// A new temporary file in `directory`, held for removal should a stop
// signal come before it is renamed into place.
Temporary CreateTemporary(const std::string& directory,
                          const std::string& shown_path) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = directory + "/" + TemporaryName(::getpid(), ++counter);
    ThrowIfStopped();
    StopSignalsHeld hold;
    auto on_stop = std::make_unique<RemoveOnStop>(temp);
    ScopedFd fd(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid() && errno == EEXIST) continue;
    if (!fd.valid()) ThrowErrno(errno, FileAction::kWrite, shown_path);
    return {std::move(fd), temp, std::move(on_stop)};
  }
  ThrowErrno(EEXIST, FileAction::kWrite, shown_path);
}

// Gives the new file the owner, group and mode of the one it replaces. An
// owner or group the runner may not set is a problem, not a failure.
void KeepOwnerAndMode(int fd, const struct stat& old,
                      const std::string& shown_path,
                      std::vector<std::string>& problems) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    int error = errno;
    [[maybe_unused]] int group_only =
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    ::fstat(fd, &now);
    std::string lost =
        now.st_uid != old.st_uid
            ? (now.st_gid != old.st_gid ? "owner and group" : "owner")
            : "group";
    problems.push_back(
        "Could not keep the " + lost + " of " + shown_path + " (uid " +
        std::to_string(old.st_uid) + ", gid " + std::to_string(old.st_gid) +
        "; now uid " + std::to_string(now.st_uid) + ", gid " +
        std::to_string(now.st_gid) + "): " + std::strerror(error));
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) {
    ThrowErrno(errno, FileAction::kWrite, shown_path);
  }
}

std::string RealPathOrEmpty(const std::string& native) {
  char* resolved = ::realpath(native.c_str(), nullptr);
  if (resolved == nullptr) return "";
  std::string result(resolved);
  std::free(resolved);
  return result;
}

}  // namespace

std::unique_ptr<InputFile> SystemFiles::OpenForReading(
    const std::string& path) {
  // Non-blocking, so that a FIFO cannot hold the run; refused below.
  std::string native = CheckedNativePath(path);
  ScopedFd fd(::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    int error = errno;
    struct stat st {};
    // A socket cannot be opened at all; say what it is.
    if (error == ENXIO && ::stat(native.c_str(), &st) == 0 &&
        !S_ISREG(st.st_mode)) {
      ThrowNotRegular(path, st.st_mode);
    }
    ThrowErrno(error, FileAction::kRead, path);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) ThrowErrno(errno, FileAction::kRead, path);
  if (S_ISDIR(st.st_mode)) ThrowErrno(EISDIR, FileAction::kRead, path);
  if (!S_ISREG(st.st_mode)) ThrowNotRegular(path, st.st_mode);
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<PosixInputFile>(std::move(fd), path);
}

std::unique_ptr<OutputFile> SystemFiles::CreateReplacing(
    const std::string& path) {
  if (path.empty()) throw RunFailure(kBadFileName, "empty output path");
  struct stat st {};
  bool exists = false;
  std::string target =
      ResolveLinks(CheckedNativePath(path), path, &st, &exists);
  if (exists && S_ISDIR(st.st_mode))
    ThrowErrno(EISDIR, FileAction::kWrite, path);
  if (exists && !S_ISREG(st.st_mode))
    return OpenInPlace(target, path, st.st_mode);

  std::string directory = DirectoryOf(target);
  RemoveStaleTemporaries(directory);
  Temporary temp = CreateTemporary(directory, path);
  int fd_number = temp.fd.get();
  auto file = std::make_unique<PosixOutputFile>(
      std::move(temp.fd), path, temp.path, target, std::move(temp.on_stop));
  if (exists) {
    // While the runner still owns the new file, which setting an ACL needs.
    KeepExtendedAttributes(target, fd_number, path, problems_);
    KeepOwnerAndMode(fd_number, st, path, problems_);
  }
  return file;
}

std::unique_ptr<OutputFile> SystemFiles::CreateOwnFile(
    const std::string& path) {
  std::string native = CheckedNativePath(path);
  struct stat st {};
  if (::lstat(native.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) ThrowErrno(EISDIR, FileAction::kWrite, path);
    if (!S_ISREG(st.st_mode)) ThrowNotRegular(path, st.st_mode);
  } else if (errno != ENOENT) {
    ThrowErrno(errno, FileAction::kWrite, path);
  }
  // The rename replaces the name itself: a link put there meanwhile is
  // replaced, never followed.
  std::string directory = DirectoryOf(native);
  RemoveStaleTemporaries(directory);
  Temporary temp = CreateTemporary(directory, path);
  return std::make_unique<PosixOutputFile>(std::move(temp.fd), path, temp.path,
                                           native, std::move(temp.on_stop));
}

void SystemFiles::Remove(const std::string& path) {
  if (::unlink(CheckedNativePath(path).c_str()) != 0) {
    ThrowErrno(errno, FileAction::kWrite, path);
  }
}

std::optional<std::string> SystemFiles::FindIgnoringCase(
    const std::string& path) {
  std::string native = CheckedNativePath(path);
  struct stat st {};
  if (::stat(native.c_str(), &st) == 0) return path;
  ScopedDir dir(::opendir(DirectoryOf(native).c_str()));
  if (dir == nullptr) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    ThrowErrno(errno, FileAction::kRead, WrittenDirectory(path));
  }
  std::string wanted = BaseName(native);
  std::vector<std::string> found;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (EqualIgnoringAsciiCase(entry->d_name, wanted)) {
      found.push_back(WrittenDirectory(path) + entry->d_name);
    }
  }
  dir.reset();
  if (found.empty()) return std::nullopt;
  if (found.size() > 1) {
    throw RunFailure(kPathAccessError,
                     path + ": " + found[0] + " and " + found[1] +
                         " both match, ignoring case; rename one");
  }
  return found.front();
}

bool SystemFiles::SameFile(const std::string& a, const std::string& b) {
  std::string native_a = CheckedNativePath(a);
  std::string native_b = CheckedNativePath(b);
  struct stat st_a {
  }, st_b{};
  if (::stat(native_a.c_str(), &st_a) == 0 &&
      ::stat(native_b.c_str(), &st_b) == 0 && st_a.st_dev == st_b.st_dev &&
      st_a.st_ino == st_b.st_ino) {
    return true;
  }
  if (!EqualIgnoringAsciiCase(BaseName(native_a), BaseName(native_b))) {
    return false;
  }
  std::string dir_a = RealPathOrEmpty(DirectoryOf(native_a));
  return !dir_a.empty() && dir_a == RealPathOrEmpty(DirectoryOf(native_b));
}

namespace {

// A device or FIFO is written in place; a socket cannot be.
std::unique_ptr<OutputFile> OpenInPlace(const std::string& target,
                                        const std::string& shown_path,
                                        mode_t mode) {
  if (S_ISSOCK(mode)) ThrowNotRegular(shown_path, mode);
  ScopedFd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid() && errno == ENXIO && S_ISFIFO(mode)) {
    throw RunFailure(kNotRegularFile,
                     shown_path + ": a FIFO that no process is reading");
  }
  if (!fd.valid()) ThrowErrno(errno, FileAction::kWrite, shown_path);
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<PosixOutputFile>(std::move(fd), shown_path, "",
                                           target, nullptr);
}

}  // namespace

std::vector<std::string> SystemFiles::TakeProblems() {
  return std::exchange(problems_, {});
}

// Asks with the effective user's rights, as the run will write; a read-only
// file system answers EROFS, which counts as not writable.
DirectoryAccess SystemFiles::CanWriteInDirectory(const std::string& directory) {
  std::string native = CheckedNativePath(directory);
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0) {
    return (errno == ENOENT || errno == ENOTDIR)
               ? DirectoryAccess::kMissing
               : DirectoryAccess::kNotWritable;
  }
  if (!S_ISDIR(st.st_mode)) return DirectoryAccess::kNotADirectory;
  if (::faccessat(AT_FDCWD, native.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return DirectoryAccess::kNotWritable;
  }
  return DirectoryAccess::kWritable;
}

}  // namespace feastel
