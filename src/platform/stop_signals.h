// Stop signals and the files an interrupted run must not leave behind: a
// registry of paths that the signal handler removes, and a flag the run polls.
#ifndef FEASTEL_PLATFORM_STOP_SIGNALS_H_
#define FEASTEL_PLATFORM_STOP_SIGNALS_H_

#include <string>

namespace feastel {

// Makes TERM, INT and HUP stop the run: the handler removes every path held
// by a RemoveOnStop at once and records the signal, and the next
// ThrowIfStopped() throws RunFailure kStopped. Ignores PIPE and XFSZ, so
// that a write to a vanished reader or past a file size limit fails as an
// ordinary error. Called once by a program's main() before the run.
void InstallStopSignals();

// Ignores PIPE alone, for a program that writes to a pipe and stops on no
// signal of its own: a reader that goes away makes the write fail.
void IgnoreBrokenPipe();

// Throws RunFailure kStopped, naming the signal, once a stop signal has
// arrived; returns otherwise. Cheap enough to call in every read and write.
void ThrowIfStopped();

// Holds a path (as written, backslashes allowed) for removal should a stop
// signal arrive while the object lives. At most kMaxHeld paths are held at
// a time; more throws RunFailure kInternalError.
class RemoveOnStop {
 public:
  static constexpr int kMaxHeld = 16;
  explicit RemoveOnStop(const std::string& path);
  ~RemoveOnStop();
  RemoveOnStop(const RemoveOnStop&) = delete;
  RemoveOnStop& operator=(const RemoveOnStop&) = delete;

 private:
  int slot_;
};

// Keeps the stop signals waiting for the life of the object, so that a
// file's creation (or renaming) and its registration happen as one step.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_STOP_SIGNALS_H_
