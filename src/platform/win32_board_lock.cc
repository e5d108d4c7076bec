// One run at a time per board on Windows: LockFileEx on FEASTEL.LCK in the
// board folder, which Windows releases and removes when the runs end.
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

// Every run opens the file to be deleted when the last handle to it closes,
// so it lasts exactly as long as some run of the board does (a killed run's
// handles are closed by the system too). While the last one closes, the
// name is briefly refused: that is retried, then taken as a folder this user
// may not write.
std::unique_ptr<BoardLock> SystemFiles::LockBoard(int wait_seconds) {
  constexpr DWORD kShareAll =
      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 20; ++attempt) {
    ThrowIfStopped();
    handle = ::CreateFileA(
        kBoardLockFileName, GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll,
        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
        nullptr);
    if (handle != INVALID_HANDLE_VALUE) break;
    error = ::GetLastError();
    if (error != ERROR_ACCESS_DENIED) break;
    ::Sleep(10);
  }
  if (handle == INVALID_HANDLE_VALUE) {
    if (error != ERROR_ACCESS_DENIED && error != ERROR_WRITE_PROTECT) {
      ThrowWindowsError(error, FileAction::kWrite, kBoardLockFileName);
    }
    // A board folder this user may not write: lock the file if a run of
    // another user holds it, else there is no run to wait for.
    handle = ::CreateFileA(kBoardLockFileName, GENERIC_READ, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    DWORD lock_error = ::GetLastError();
    if (lock_error != ERROR_LOCK_VIOLATION && lock_error != ERROR_IO_PENDING) {
      ThrowWindowsError(lock_error, FileAction::kWrite, kBoardLockFileName);
    }
    if (attempt >= tries) ThrowBoardBusy(wait_seconds);
    ::Sleep(100);
  }
}

}  // namespace feastel
