// Stop signals on POSIX. The handler only unlinks the held paths and records
// the signal (both async-signal-safe); the run itself notices and stops.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/stop_signals.h"

namespace feastel {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kMaxPath = 4096;

char held_paths[RemoveOnStop::kMaxHeld][kMaxPath];
volatile sig_atomic_t held[RemoveOnStop::kMaxHeld];
volatile sig_atomic_t stop_signal = 0;
// Holds nest: only the outermost one blocks and unblocks.
int hold_depth = 0;

void RemoveHeldPaths() {
  for (int slot = 0; slot < RemoveOnStop::kMaxHeld; ++slot) {
    if (held[slot]) ::unlink(held_paths[slot]);
  }
}

extern "C" void OnStopSignal(int signal_number) {
  int saved_errno = errno;
  RemoveHeldPaths();
  // A second stop while the run is still on its way out ends it at once.
  if (stop_signal != 0) ::_exit(1);
  stop_signal = signal_number;
  errno = saved_errno;
}

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kStopSignals) sigaddset(&set, signal_number);
  return set;
}

const char* SignalName(int signal_number) {
  switch (signal_number) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace

void InstallStopSignals() {
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigfillset(&stop.sa_mask);
  // No SA_RESTART: a blocked read or write returns EINTR and sees the stop.
  stop.sa_flags = 0;
  for (int signal_number : kStopSignals) {
    ::sigaction(signal_number, &stop, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
  sigset_t set = StopSignalSet();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void IgnoreBrokenPipe() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

void ThrowIfStopped() {
  int signal_number = stop_signal;
  if (signal_number != 0) {
    throw RunFailure(kStopped,
                     std::string("stopped by ") + SignalName(signal_number));
  }
}

RemoveOnStop::RemoveOnStop(const std::string& path) : slot_(-1) {
  std::string native = NativePath(path);
  if (native.size() >= kMaxPath) {
    throw RunFailure(kBadFileName, path + ": file name too long");
  }
  StopSignalsHeld hold;
  for (int slot = 0; slot < kMaxHeld; ++slot) {
    if (held[slot]) continue;
    std::memcpy(held_paths[slot], native.c_str(), native.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    held[slot] = 1;
    slot_ = slot;
    return;
  }
  throw RunFailure(kInternalError, "too many temporary files at once");
}

RemoveOnStop::~RemoveOnStop() {
  if (slot_ >= 0) held[slot_] = 0;
}

StopSignalsHeld::StopSignalsHeld() {
  if (hold_depth++ > 0) return;
  sigset_t set = StopSignalSet();
  ::sigprocmask(SIG_BLOCK, &set, nullptr);
}

StopSignalsHeld::~StopSignalsHeld() {
  if (--hold_depth > 0) return;
  sigset_t set = StopSignalSet();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace feastel
