// Sole owners of an open file descriptor and of an open directory stream:
// each closes what it holds when it goes, and can be moved but not copied.
#ifndef FEASTEL_PLATFORM_SCOPED_FD_H_
#define FEASTEL_PLATFORM_SCOPED_FD_H_

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <utility>

namespace feastel {

// Holds a descriptor, or -1 for none. Destruction closes it and ignores the
// result; a caller that must know whether close succeeded calls Close().
class ScopedFd {
 public:
  ScopedFd() = default;
  explicit ScopedFd(int fd) : fd_(fd) {}
  ScopedFd(ScopedFd&& other) noexcept : fd_(other.Release()) {}
  ScopedFd& operator=(ScopedFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ScopedFd(const ScopedFd&) = delete;
  ScopedFd& operator=(const ScopedFd&) = delete;
  ~ScopedFd() { Reset(-1); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int Release() { return std::exchange(fd_, -1); }
  // Closes the descriptor now; returns close()'s result (0 when none held).
  int Close() {
    int fd = Release();
    return fd < 0 ? 0 : ::close(fd);
  }

 private:
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

  int fd_ = -1;
};

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// An open directory stream, closed when it goes.
using ScopedDir = std::unique_ptr<DIR, DirCloser>;

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_SCOPED_FD_H_
