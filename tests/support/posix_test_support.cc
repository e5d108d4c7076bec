// The test helpers that start programs and touch the file system the POSIX
// way: fork and exec with the output captured through a pipe, libfaketime
// by LD_PRELOAD.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "tests/support/test_support.h"

// environ is declared here so that execve hands the child the environment that putenv has just
// changed after the fork.
extern char** environ;

namespace feastel::testing {

bool OnWindows() { return false; }

TempDir::TempDir() {
  // mkdtemp replaces the six X's in place and makes the directory for its owner alone, so pattern
  // holds the final path afterwards.
  std::string pattern =
      (std::filesystem::temp_directory_path() / "feastel-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  path_ = pattern;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // lstat counts a dangling symbolic link as existing, where stat would not.
  return ::lstat(path.c_str(), &st) == 0;
}

std::string CommandOutput(const std::string& command) {
  std::string text;
  std::string quoted;
  // The command goes inside single quotes for sh -c, so each quote in it is closed, escaped and
  // reopened: a'b becomes a'\''b.
  for (char c : command)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  // With the 30-second kProgramTimeout this reads "timeout -s KILL 30 sh -c '...'": the shell is
  // sent SIGKILL after 30 s, so a hanging command cannot stall the test.
  std::string bounded = "timeout -s KILL " +
                        std::to_string(kProgramTimeout.count()) + " sh -c '" +
                        quoted + "'";
  FILE* pipe = ::popen(bounded.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[4096];
  // fread returns 0 at end of file or on error, which ends the loop; popen captures standard
  // output only.
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
    text.append(buffer, got);
  }
  ::pclose(pipe);
  return text;
}

namespace {

// Whether `binary` is one of the programs this build made (and so, in a
// cross build, one for the target).
bool IsBuiltProgram(const std::string& binary) {
  // Paths are compared as strings, so `binary` must be the very path the build defined, not an
  // equivalent one.
  for (const char* program : {
           FEASTEL_BINARY,
           FEASTEL_PREVIEW_BINARY,
#ifdef FEASTEL_CALENDAR_BINARY
           FEASTEL_CALENDAR_BINARY,
#endif
#ifdef FEASTEL_SCREENS_BINARY
           FEASTEL_SCREENS_BINARY,
#endif
       }) {
    if (binary == program) return true;
  }
  return false;
}

// What a scheduler hands over: no signal ignored, none blocked.
void DefaultSignalDispositions() {
  // Ignored signals and the signal mask survive execve, so without this the child would inherit
  // the test process's settings; SIGKILL and SIGSTOP cannot be changed, and signal's failure on
  // them is ignored.
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    ::signal(signal_number, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

StartedProgram StartProgram(const std::string& binary,
                            const std::string& directory,
                            const RunOptions& options) {
  int pipe_fds[2];
  // O_CLOEXEC keeps both ends out of any program exec'd later, including programs started
  // alongside; the dup2 copies at 1 and 2 carry no such flag and so reach this program.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  pid_t pid = ::fork();
  // In the child, every failure before or in execve ends it with status 127.
  if (pid == 0) {
    int out = pipe_fds[1];
    if (!options.stdout_path.empty()) {
      out = ::open(options.stdout_path.c_str(), O_WRONLY | O_CREAT, 0644);
    }
    int err = pipe_fds[1];
    if (!options.stderr_path.empty()) {
      err = ::open(options.stderr_path.c_str(), O_WRONLY | O_CREAT, 0644);
    }
    // The read end is closed before the program starts, so its first write to standard output
    // meets a pipe with no reader: EPIPE, or SIGPIPE at its default disposition.
    if (options.stdout_reader_gone) {
      int gone[2];
      if (::pipe(gone) != 0) ::_exit(127);
      ::close(gone[0]);
      out = gone[1];
    }
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    DefaultSignalDispositions();
    // DefaultSignalDispositions has run first, so a write past the limit raises SIGXFSZ at its
    // default, which ends the program.
    if (options.file_size_limit >= 0) {
      rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                   static_cast<rlim_t>(options.file_size_limit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (::chdir(directory.c_str()) != 0) ::_exit(127);
    ::putenv(const_cast<char*>(kTestZone));
    for (const std::string& entry : options.environment) {
      ::putenv(const_cast<char*>(entry.c_str()));
    }
    std::vector<std::string> words;
    // A built program of a cross build becomes the emulator's words followed by its path, and
    // execve then runs the emulator as argv[0]; execve does no PATH search, so that word must be a
    // path.
    if (IsBuiltProgram(binary)) words = EmulatorWords();
    words.push_back(binary);
    words.insert(words.end(), options.arguments.begin(),
                 options.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  // Once the parent's write end is closed, the read end reaches end of file when the child and
  // everything it started have closed theirs; the caller must pass this to FinishProgram.
  return {pid, pipe_fds[0]};
}

RunResult FinishProgram(const StartedProgram& program, int timeout_seconds) {
  RunResult result;
  // The deadline is fixed once, and each poll waits only for the milliseconds left, so retries and
  // many small reads do not stretch the total.
  auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  bool timed_out = false;
  char buffer[4096];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd watched{program.output_fd, POLLIN, 0};
    // With no time left, poll is skipped and the zero result counts as a timeout.
    int polled = left.count() <= 0
                     ? 0
                     : ::poll(&watched, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) {
      timed_out = true;
      ::kill(program.pid, SIGKILL);
      ADD_FAILURE() << "the program ran longer than " << timeout_seconds
                    << " s and was killed";
      break;
    }
    ssize_t got = ::read(program.output_fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Zero means every holder of the write end has closed it; a read error also ends the
    // collection.
    if (got <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(program.output_fd);
  int status = 0;
  ::waitpid(program.pid, &status, 0);
  if (timed_out) {
    // -2 stands in place of the SIGKILL status (128 + 9 = 137). A status that is neither an exit
    // nor a signal leaves -1.
    result.exit_status = -2;
  } else if (WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // For example, SIGSEGV (11) gives 139.
    result.exit_status = 128 + WTERMSIG(status);
  }
  return result;
}

std::vector<std::string> WithFileCallShim(
    std::vector<std::string> environment,
    const std::vector<std::string>& settings) {
  const std::string shim = FEASTEL_TEST_SHIM;
  bool added = false;
  for (std::string& entry : environment) {
    // Every LD_PRELOAD entry gets the shim appended, so libfaketime placed there first is loaded
    // ahead of it.
    if (entry.starts_with("LD_PRELOAD=")) {
      entry += " " + shim;
      added = true;
    }
  }
  if (!added) environment.push_back("LD_PRELOAD=" + shim);
  // The settings come last, and putenv in the child lets a later entry replace an earlier one of
  // the same name.
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

bool AwaitStopped(const StartedProgram& program, int timeout_seconds) {
  const std::string stat_path =
      "/proc/" + std::to_string(program.pid) + "/stat";
  auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream in(stat_path);
    std::string stat((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
    // The state follows the command name in parentheses.
    std::size_t state = stat.rfind(") ");
    // A process already reaped has no stat file, which gives an empty string and false.
    if (state == std::string::npos) return false;
    char c = stat[state + 2];
    // 'T' is stopped by a signal and 't' is stopped under tracing; 'Z' and 'X' mean it ended
    // without stopping. The file is read again every 2 ms.
    if (c == 'T' || c == 't') return true;
    if (c == 'Z' || c == 'X') return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

RunResult RunProgram(const std::string& binary, const std::string& directory,
                     const RunOptions& options) {
  return FinishProgram(StartProgram(binary, directory, options));
}

namespace {

// libfaketime's library for the programs under test: the one the build
// names (a cross build's, for the target), else where Debian installs it;
// empty if there is none.
std::string LibFaketimePath() {
  std::error_code error;
#ifdef FEASTEL_TEST_FAKETIME_LIBRARY
  const std::string library = FEASTEL_TEST_FAKETIME_LIBRARY;
  return std::filesystem::exists(library, error) ? library : "";
#else
  // /usr/lib and each directory directly under it, such as a multiarch one, are tried for
  // faketime/libfaketime.so.1, and the first found in iteration order wins; the error_code keeps a
  // missing /usr/lib from throwing.
  for (const auto& entry :
       std::filesystem::directory_iterator("/usr/lib", error)) {
    std::filesystem::path library =
        entry.path() / "faketime" / "libfaketime.so.1";
    if (std::filesystem::exists(library, error)) return library.string();
  }
  return "";
#endif
}

}  // namespace

namespace {

// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature; the nested #if is
// needed because __has_feature(...) cannot be written where __has_feature is undefined.
bool AddressSanitizerBuild() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

}  // namespace

std::string NoFakeTimeReason() {
  if (AddressSanitizerBuild()) {
    return "AddressSanitizer and libfaketime can deadlock; the ubsan build "
           "runs the dated tests";
  }
  return "libfaketime is not installed";
}

std::vector<std::string> FakeTimeEnvironment(const std::string& when) {
  // AddressSanitizer's allocator asks the time while it holds its lock, and
  // libfaketime, starting up to answer, allocates: whether a program built
  // with it deadlocks depends on its layout, so it gets no dated runs.
  if (AddressSanitizerBuild()) return {};
  std::string library = LibFaketimePath();
  if (library.empty()) return {};
  // The "@" makes libfaketime start the clock at `when` and let it run from there.
  return {"LD_PRELOAD=" + library, "FAKETIME=@" + when};
}

RunResult RunAsBoardUser(const std::string& directory,
                         const std::vector<std::string>& words,
                         const std::vector<unsigned>& groups) {
  // Strings appended, never a literal added to a temporary one: g++ 12
  // warns falsely (-Wrestrict) of that in an optimised build.
  std::vector<std::string> arguments{
      std::string("--reuid=") + std::to_string(kBoardUser),
      std::string("--regid=") + std::to_string(kBoardUserGroup)};
  std::string groups_word = "--groups=";
  // For example, {100, 200} gives "--groups=100,200". With no groups, --clear-groups drops the
  // test process's own supplementary groups, which would otherwise be kept.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) groups_word += ",";
    groups_word += std::to_string(groups[i]);
  }
  arguments.push_back(groups.empty() ? std::string("--clear-groups")
                                     : groups_word);
  arguments.insert(arguments.end(), words.begin(), words.end());
  // setpriv is not a built program, so it gets no emulator words, and `words` must carry them. The
  // run has no extra environment, output to the pipe and no size limit.
  return RunProgram("/usr/bin/setpriv", directory,
                    RunOptions{{}, arguments, "", -1});
}

}  // namespace feastel::testing
