// Shared test helpers: a fixed clock, scripted draws, temporary directories
// on the real file system, and running the built feastel executable.
#ifndef FEASTEL_TESTS_SUPPORT_TEST_SUPPORT_H_
#define FEASTEL_TESTS_SUPPORT_TEST_SUPPORT_H_

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"

namespace feastel::testing {

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDate date, int seconds = 0)
      : date_(date), seconds_(seconds) {}
  LocalDate Today() override { return date_; }
  int SecondsSinceMidnight() override { return seconds_; }

 private:
  LocalDate date_;
  int seconds_;
};

// Returns the scripted draws in order, then 0.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::deque<double> draws)
      : draws_(std::move(draws)) {}
  void Seed(std::uint64_t) override {}
  double Draw() override;

 private:
  std::deque<double> draws_;
};

// The FailureCode of the RunFailure that `action` throws; 0 when it throws
// none.
int FailureOf(const std::function<void()>& action);

// A fresh directory under the system's temp directory, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const {
    return path_ + "/" + name;
  }

 private:
  std::string path_;
};

// Changes the working directory for the life of the object.
class ScopedChdir {
 public:
  explicit ScopedChdir(const std::string& path);
  ~ScopedChdir();

 private:
  std::string previous_;
};

// Serves a text as an input file, at most `chunk` bytes a read, as a pipe
// or a slow disk may, so that readers must refill their buffers.
class TrickleFile : public InputFile {
 public:
  TrickleFile(std::string text, std::size_t chunk)
      : text_(std::move(text)), chunk_(chunk) {}
  std::size_t Read(char* buffer, std::size_t size) override;

 private:
  std::string text_;
  std::size_t chunk_;
  std::size_t position_ = 0;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
// Whether the tests run on Windows (under Wine), where some behaviour differs
// and some cannot exist at all.
bool OnWindows();

// Makes a directory, or removes a file; failures are left to the test.
void MakeDirectory(const std::string& path);
void RemoveFile(const std::string& path);
// Names of the directory's entries, sorted, without "." and "..".
std::vector<std::string> ListDirectory(const std::string& path);

// Copies the example board of the source tree to `to`, a new directory.
void CopyExampleBoard(const std::string& to);

// Every file and directory under `root`, keyed by path, with its change
// time and, for files, its bytes: equal snapshots mean nothing was written.
std::map<std::string, std::string> TreeSnapshot(const std::string& root);

// The 31 lines of a FEASTEL.CFG, each ended with CR LF; lines beyond those
// given are empty.
std::string ConfigText(const std::vector<std::string>& lines);

// What a shell command printed on its standard output; a command still
// running after kProgramTimeout is killed.
std::string CommandOutput(const std::string& command);

struct RunResult {
  int exit_status = -1;
  // Standard output and standard error together, as a scheduler that
  // merges them keeps them; without the one sent to a file.
  std::string output;
};

// The zone every started program sees unless `environment` gives TZ, so
// that what depends on the zone (full moons, seasons) is the same on every
// machine: US Eastern standard time all year, which the C library and the
// Windows C runtime both read alike from this rule. A date set by
// FakeTimeEnvironment is local time in it.
inline constexpr char kTestZone[] = "TZ=EST5";

struct RunOptions {
  std::vector<std::string> environment;  // NAME=value, added to the child's
  std::vector<std::string> arguments;
  std::string stdout_path;       // standard output to this file, if given
  long file_size_limit = -1;     // RLIMIT_FSIZE in bytes, if not negative
  std::string stderr_path = "";  // standard error to this file, if given
  // Standard output to a pipe whose reader has gone away before the start
  // (POSIX only).
  bool stdout_reader_gone = false;
};

// How long a program started by a test may run before it is killed.
inline constexpr std::chrono::seconds kProgramTimeout{30};

// A program started and not yet waited for.
struct StartedProgram {
  int pid = -1;
  int output_fd = -1;  // standard output and standard error, read to the end
};

// Starts `binary` in `directory` with standard output not a terminal and
// the signal dispositions a scheduler gives it: every signal at its
// default, none blocked. A cross build starts it under its emulator.
// POSIX only, for the tests of signals and of special files; on Windows
// RunProgram starts programs.
StartedProgram StartProgram(const std::string& binary,
                            const std::string& directory,
                            const RunOptions& options);

// Collects the output and waits for the program. One still running after
// `timeout_seconds` is killed and fails the test; exit_status is then -2.
// A program ended by a signal gives 128 plus the signal's number, as a
// shell reports it.
RunResult FinishProgram(
    const StartedProgram& program,
    int timeout_seconds = static_cast<int>(kProgramTimeout.count()));

// Starts `binary` and finishes it within kProgramTimeout.
RunResult RunProgram(const std::string& binary, const std::string& directory,
                     const RunOptions& options);

// POSIX only: `environment` with the test tree's preload shim added to
// LD_PRELOAD (after libfaketime, if that is there), and `settings` for it:
// FEASTEL_SHIM_LOG, FEASTEL_SHIM_STOP_AT, FEASTEL_SHIM_STOP_AT_FSYNC (see
// tests/shim/file_call_shim.c).
std::vector<std::string> WithFileCallShim(
    std::vector<std::string> environment,
    const std::vector<std::string>& settings);

// POSIX only, for the tests that set up owners as root: the board's user,
// no root, and its own group.
inline constexpr unsigned kBoardUser = 4242;
inline constexpr unsigned kBoardUserGroup = 4246;

// POSIX only: runs the command `words` in `directory` through setpriv as
// kBoardUser with kBoardUserGroup, in the supplementary `groups` alone (none
// when empty). The words are the whole command: a built program needs the
// emulator words of a cross build in front of it.
RunResult RunAsBoardUser(const std::string& directory,
                         const std::vector<std::string>& words,
                         const std::vector<unsigned>& groups = {});

// POSIX only: waits until the started program has stopped itself (SIGSTOP)
// and returns true, or returns false once it has ended instead or
// `timeout_seconds` have passed.
bool AwaitStopped(const StartedProgram& program, int timeout_seconds);

// The emulator command that runs the built programs of a cross build, split
// into words; empty in a native build.
std::vector<std::string> EmulatorWords();

// The shell command that runs `binary` (under the emulator of a cross
// build), its words quoted.
std::string ProgramCommandLine(const std::string& binary);

// Runs the built feastel that way.
RunResult RunFeastel(const std::string& directory, const RunOptions& options);
RunResult RunFeastel(const std::string& directory,
                     const std::vector<std::string>& environment = {},
                     const std::vector<std::string>& arguments = {});

// The environment that makes the child see `when` ("2026-12-15 12:00:00")
// as the local time; empty when libfaketime is not installed or the
// programs are built with AddressSanitizer (the two can deadlock at
// start-up). On Windows
// the date goes to the file that libfaketime under Wine reads (see
// wine_run).
std::vector<std::string> FakeTimeEnvironment(const std::string& when);

// Why FakeTimeEnvironment gives nothing here, for the skip of a dated test:
// libfaketime is not installed, or this is an AddressSanitizer build.
std::string NoFakeTimeReason();

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_TEST_SUPPORT_H_
