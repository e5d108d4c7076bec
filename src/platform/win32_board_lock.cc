// One run at a time per board on Windows: LockFileEx on FEASTEL.LCK in the
// board folder, which Windows releases when the run's process ends.
#include <windows.h>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/stop_signals.h"
#include "platform/win32_failure.h"

namespace feastel {
namespace {

class Win32BoardLock : public BoardLock {
 public:
  explicit Win32BoardLock(HANDLE handle) : handle_(handle) {}
  ~Win32BoardLock() override { ::CloseHandle(handle_); }

 private:
  HANDLE handle_;  // closing it lets go of the lock
};

}  // namespace

// The file is made hidden and left in place: removing it would let a third
// run lock a new file while the second still holds the old one.
std::unique_ptr<BoardLock> SystemFiles::LockBoard(int wait_seconds) {
  HANDLE handle =
      ::CreateFileA(kBoardLockFileName, GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_WRITE_PROTECT) {
      ThrowWindowsError(error, FileAction::kWrite, kBoardLockFileName);
    }
    // A board folder this user may not write: lock the file if another
    // run made it, else there is no file to lock and no run to wait for.
    handle =
        ::CreateFileA(kBoardLockFileName, GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::make_unique<BoardLock>();
  }
  auto lock = std::make_unique<Win32BoardLock>(handle);
  const long tries = static_cast<long>(wait_seconds) * 10;
  for (long attempt = 0;; ++attempt) {
    ThrowIfStopped();
    OVERLAPPED whole{};
    if (::LockFileEx(handle,
                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                     0, &whole)) {
      return lock;
    }
    DWORD error = ::GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      ThrowWindowsError(error, FileAction::kWrite, kBoardLockFileName);
    }
    if (attempt >= tries) ThrowBoardBusy(wait_seconds);
    ::Sleep(100);
  }
}

}  // namespace feastel
