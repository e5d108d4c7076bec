// Stop signals on Windows: Ctrl-C, Ctrl-Break and the console window being
// closed. The console runs the handler on a thread of its own; a lock keeps
// it from deleting a path while a file is being made and registered.
#include "platform/win32_stop_signals.h"

#include <windows.h>

#include <atomic>

#include "platform/failure.h"
#include "platform/stop_signals.h"
#include "platform/win32_path_text.h"

namespace feastel {
namespace {

// Recursive, so that holds nest as they do on POSIX.
CRITICAL_SECTION& Lock() {
  static CRITICAL_SECTION lock;
  static const bool initialized = (::InitializeCriticalSection(&lock), true);
  static_cast<void>(initialized);
  return lock;
}

std::wstring held_paths[RemoveOnStop::kMaxHeld];
bool held[RemoveOnStop::kMaxHeld];
std::atomic<DWORD> stop_event{0};
std::atomic<bool> stopped{false};

const char* EventName(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      return "Ctrl-C";
    case CTRL_BREAK_EVENT:
      return "Ctrl-Break";
    case CTRL_CLOSE_EVENT:
      return "the console window closing";
    default:
      return "the console";
  }
}

BOOL WINAPI OnConsoleStop(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT &&
      event != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  ::EnterCriticalSection(&Lock());
  for (int slot = 0; slot < RemoveOnStop::kMaxHeld; ++slot) {
    if (held[slot]) ::DeleteFileW(held_paths[slot].c_str());
  }
  // A second stop while the run is still on its way out ends it at once.
  if (stopped.exchange(true)) ::ExitProcess(1);
  stop_event = event;
  ::LeaveCriticalSection(&Lock());
  // A closing console ends the process once this returns, so the run has
  // until then to reach its error trap; the held files are gone already.
  if (event == CTRL_CLOSE_EVENT) ::Sleep(3000);
  return TRUE;
}

}  // namespace

void InstallStopSignals() {
  Lock();
  ::SetConsoleCtrlHandler(OnConsoleStop, TRUE);
}

// Windows sends no signal for a closed pipe; the write fails by itself.
void IgnoreBrokenPipe() {}

void ThrowIfStopped() {
  if (stopped) {
    throw RunFailure(kStopped,
                     std::string("stopped by ") + EventName(stop_event));
  }
}

int HoldWidePath(const std::wstring& path) {
  StopSignalsHeld hold;
  for (int slot = 0; slot < RemoveOnStop::kMaxHeld; ++slot) {
    if (held[slot]) continue;
    held_paths[slot] = path;
    held[slot] = true;
    return slot;
  }
  throw RunFailure(kInternalError, "too many temporary files at once");
}

void ReleaseWidePath(int slot) {
  if (slot < 0) return;
  StopSignalsHeld hold;
  held[slot] = false;
  held_paths[slot].clear();
}

RemoveOnStop::RemoveOnStop(const std::string& path)
    : slot_(HoldWidePath(WidePath(path))) {}

RemoveOnStop::~RemoveOnStop() { ReleaseWidePath(slot_); }

StopSignalsHeld::StopSignalsHeld() { ::EnterCriticalSection(&Lock()); }

StopSignalsHeld::~StopSignalsHeld() { ::LeaveCriticalSection(&Lock()); }

}  // namespace feastel
