// One run at a time per board on POSIX: an advisory flock on the board
// directory itself, which the kernel releases when the run ends or dies.
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>

#include <cerrno>
#include <utility>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/scoped_fd.h"
#include "platform/stop_signals.h"

namespace feastel {
namespace {

class PosixBoardLock : public BoardLock {
 public:
  explicit PosixBoardLock(ScopedFd fd) : fd_(std::move(fd)) {}

 private:
  ScopedFd fd_;  // closing it lets go of the lock
};

}  // namespace

// The directory is locked, not a file in it: there is nothing to name as a
// bulletin, nothing to sweep, and nothing to make in a read-only board.
std::unique_ptr<BoardLock> SystemFiles::LockBoard(int wait_seconds) {
  ScopedFd dir(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) ThrowErrno(errno, FileAction::kRead, ".");
  const long tries = static_cast<long>(wait_seconds) * 10;
  for (long attempt = 0;; ++attempt) {
    ThrowIfStopped();
    if (::flock(dir.get(), LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    // A file system without locks cannot hold two runs apart either way.
    if (errno == ENOLCK || errno == EOPNOTSUPP) break;
    if (errno != EWOULDBLOCK) ThrowErrno(errno, FileAction::kRead, ".");
    if (attempt >= tries) ThrowBoardBusy(wait_seconds);
    timespec tenth{0, 100'000'000};
    ::nanosleep(&tenth, nullptr);
  }
  return std::make_unique<PosixBoardLock>(std::move(dir));
}

}  // namespace feastel
