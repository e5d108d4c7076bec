// The file system on POSIX. Bulletins are replaced atomically: written to a
// temporary file beside the destination, synced, closed, then renamed over it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"

namespace feastel {
namespace {

constexpr std::size_t kWriteChunk = 1 << 17;

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowErrno(errno, FileAction::kWrite, path);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

class PosixInputFile : public InputFile {
 public:
  PosixInputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixInputFile() override { ::close(fd_); }

  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) ThrowErrno(errno, FileAction::kRead, path_);
    }
  }

 private:
  int fd_;
  std::string path_;
};

// Writes to a temporary file and renames it over `target` on Commit. When
// `in_place` is set (a device or FIFO), writes go straight to the target.
class PosixOutputFile : public OutputFile {
 public:
  PosixOutputFile(int fd, std::string shown_path, std::string temp,
                  std::string target)
      : fd_(fd),
        shown_path_(std::move(shown_path)),
        temp_(std::move(temp)),
        target_(std::move(target)) {}

  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
  }

  void Write(std::string_view bytes) override {
    if (buffer_.size() + bytes.size() < kWriteChunk) {
      buffer_.append(bytes);
      return;
    }
    FlushBuffer();
    WriteAll(fd_, bytes, shown_path_);
  }

  void Commit() override {
    FlushBuffer();
    if (!temp_.empty() && ::fsync(fd_) != 0) Fail(errno);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
    if (temp_.empty()) {
      committed_ = true;
      return;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
    committed_ = true;
    SyncDirectory();
  }

 private:
  void FlushBuffer() {
    WriteAll(fd_, buffer_, shown_path_);
    buffer_.clear();
  }

  [[noreturn]] void Fail(int error) {
    ThrowErrno(error, FileAction::kWrite, shown_path_);
  }

  // Makes the rename itself durable. The new bulletin is already complete
  // and in place, so a file system that cannot sync a directory is no fault.
  void SyncDirectory() {
    int dir = ::open(DirectoryOf(target_).c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
  }

  int fd_;
  std::string shown_path_;
  std::string temp_;
  std::string target_;
  std::string buffer_;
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
                                        const std::string& shown_path) {
  int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, FileAction::kWrite, shown_path);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return std::make_unique<PosixOutputFile>(fd, shown_path, "", target);
}

// The native path, refusing a NUL byte, which would silently cut it short.
std::string CheckedNativePath(const std::string& path) {
  if (path.find('\0') != std::string::npos) {
    throw RunFailure(kBadFileName, "file name holds a NUL byte");
  }
  return NativePath(path);
}

}  // namespace

std::unique_ptr<InputFile> PosixFiles::OpenForReading(const std::string& path) {
  int fd = ::open(CheckedNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, FileAction::kRead, path);
  return std::make_unique<PosixInputFile>(fd, path);
}

std::unique_ptr<OutputFile> PosixFiles::CreateReplacing(
    const std::string& path) {
  if (path.empty()) throw RunFailure(kBadFileName, "empty output path");
  struct stat st {};
  bool exists = false;
  std::string target =
      ResolveLinks(CheckedNativePath(path), path, &st, &exists);
  if (exists && S_ISDIR(st.st_mode))
    ThrowErrno(EISDIR, FileAction::kWrite, path);
  if (exists && !S_ISREG(st.st_mode)) return OpenInPlace(target, path);

  static unsigned counter = 0;
  std::string directory = DirectoryOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = directory + "/.feastel-" + std::to_string(::getpid()) +
                       "-" + std::to_string(++counter) + ".tmp";
    int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) ThrowErrno(errno, FileAction::kWrite, path);
    auto file = std::make_unique<PosixOutputFile>(fd, path, temp, target);
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) {
      ThrowErrno(errno, FileAction::kWrite, path);
    }
    return file;
  }
  ThrowErrno(EEXIST, FileAction::kWrite, path);
}

void PosixFiles::Remove(const std::string& path) {
  if (::unlink(CheckedNativePath(path).c_str()) != 0) {
    ThrowErrno(errno, FileAction::kWrite, path);
  }
}

std::optional<std::string> PosixFiles::FindIgnoringCase(
    const std::string& path) {
  std::string native = CheckedNativePath(path);
  struct stat st {};
  if (::stat(native.c_str(), &st) == 0) return path;
  DIR* dir = ::opendir(DirectoryOf(native).c_str());
  if (dir == nullptr) return std::nullopt;
  std::string wanted = BaseName(native);
  std::optional<std::string> found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (EqualIgnoringAsciiCase(entry->d_name, wanted)) {
      ++matches;
      found = DirectoryOf(native) + "/" + entry->d_name;
    }
  }
  ::closedir(dir);
  if (matches != 1) return std::nullopt;
  return found;
}

// Asks with the effective user's rights, as the run will write; a read-only
// file system answers EROFS, which counts as not writable.
DirectoryAccess PosixFiles::CanWriteInDirectory(const std::string& directory) {
  std::string native = CheckedNativePath(directory);
  struct stat st {};
  if (::stat(native.c_str(), &st) != 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? DirectoryAccess::kMissing
                                                 : DirectoryAccess::kNotWritable;
  }
  if (!S_ISDIR(st.st_mode)) return DirectoryAccess::kNotADirectory;
  if (::faccessat(AT_FDCWD, native.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return DirectoryAccess::kNotWritable;
  }
  return DirectoryAccess::kWritable;
}

}  // namespace feastel
