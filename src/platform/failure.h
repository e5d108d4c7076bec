// Run-time failures: the FailureCode numbers and the exception that carries
// one from the failing step to the error trap.
#ifndef FEASTEL_PLATFORM_FAILURE_H_
#define FEASTEL_PLATFORM_FAILURE_H_

#include <stdexcept>
#include <string>

namespace feastel {

// One number per kind of run-time failure, shown to the operator. A type of
// its own: a plain int is not taken where a FailureCode is expected.
enum FailureCode : int {
  kLineTooLong = 50,       // a configuration line longer than the limit
  kInternalError = 51,     // a fault of the program itself, out of memory
  kFileNotFound = 53,      // FEASTEL.CFG is not in the current directory
  kDeviceIoError = 57,     // EIO and every error without a kind of its own
  kDiskFull = 61,          // ENOSPC, EDQUOT, EFBIG
  kReadPastEnd = 62,       // FEASTEL.CFG has fewer lines than needed
  kBadFileName = 64,       // ENAMETOOLONG, EINVAL, EILSEQ, an empty path
  kPermissionDenied = 70,  // EACCES, EPERM, EROFS, ETXTBSY
  kDiskNotReady = 71,      // ENXIO, ENODEV, ENOMEDIUM
  kStopped = 72,           // TERM, INT or HUP arrived during the run
  kOwnFile = 73,           // an output path names KESTROM.DAT or FEASTEL.CFG
  kNotRegularFile = 74,    // KESTROM.DAT or a screen is not a regular file
  kPathAccessError = 75,   // EISDIR, EBUSY, ELOOP, EEXIST
  kPathNotFound = 76,      // ENOENT or ENOTDIR on an output path
  kBoardBusy = 77,         // another run held the board past the wait
};

// Thrown by any step that fails; caught only at the top of the run.
class RunFailure : public std::runtime_error {
 public:
  RunFailure(FailureCode code, const std::string& what)
      : std::runtime_error(what), code_(code) {}
  FailureCode code() const { return code_; }

 private:
  FailureCode code_;
};

// Whether `failure` is a stop signal, which no step may turn into a problem
// line: it always goes on to the error trap.
inline bool IsStop(const RunFailure& failure) {
  return failure.code() == kStopped;
}

// The failure as the operator reads it beside other words: its text, then
// its code, "FEASTEL.CAL: Permission denied (error 70)".
inline std::string FailureText(const RunFailure& failure) {
  return std::string(failure.what()) + " (error " +
         std::to_string(failure.code()) + ")";
}

// What was being done when the operating system said no: a missing file
// reads as "file not found", a missing output directory as "path not found".
enum class FileAction { kRead, kWrite };

// The FailureCode for an errno value.
FailureCode FailureCodeForErrno(int error, FileAction action);

// The FailureCode for an errno value only this operating system has, such
// as EDQUOT on Linux; kDeviceIoError for any other.
FailureCode FailureCodeForSystemErrno(int error);

// Throws the RunFailure for errno `error` on `path`.
[[noreturn]] void ThrowErrno(int error, FileAction action,
                             const std::string& path);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_FAILURE_H_
