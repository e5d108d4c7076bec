// The file system as the program uses it: read a file, replace a bulletin
// atomically, remove a file, make and resolve directories. Every failure is
// thrown as a RunFailure.
#ifndef FEASTEL_PLATFORM_FILES_H_
#define FEASTEL_PLATFORM_FILES_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace feastel {

// An open file being read; it owns what it holds open and cannot be copied.
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  virtual ~InputFile() = default;
  // Reads up to `size` bytes; returns 0 only at the end of the file.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A file being written in place of an old one. For a regular file (the
// usual bulletin) nothing is visible at the destination until Commit()
// succeeds; destroying it uncommitted discards what was written and leaves
// the old file exactly as it was. A FIFO or a device has no old content to
// keep: what Write() sends reaches it at once (buffered up to 128 KiB), and
// neither Commit() nor destruction can take it back.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  virtual ~OutputFile() = default;
  // Throws RunFailure (the write error, or kStopped once a stop signal has
  // come) and leaves the destination as the class comment says.
  virtual void Write(std::string_view bytes) = 0;
  // A regular file: flushes the temporary to disk (fsync), closes it,
  // renames it over the destination and syncs the directory, so that a
  // crash leaves the old file or the whole new one. A FIFO or device: sends
  // what is buffered and closes it.
  virtual void Commit() = 0;
};

// A board held for one run; the system lets go of it when the run ends,
// however it ends.
class BoardLock {
 public:
  BoardLock() = default;
  BoardLock(const BoardLock&) = delete;
  BoardLock& operator=(const BoardLock&) = delete;
  virtual ~BoardLock() = default;
};

// How long a run waits for another run of the same board to finish.
inline constexpr int kBoardLockWaitSeconds = 120;

// The file Windows locks in the board directory (POSIX locks the directory
// itself); a bulletin path may never name it, on either system.
inline constexpr char kBoardLockFileName[] = "FEASTEL.LCK";

// The failure of a run that waited `wait_seconds` for another one.
[[noreturn]] void ThrowBoardBusy(int wait_seconds);

// Whether new files can be made in a directory by the user running the
// program.
enum class DirectoryAccess {
  kWritable,
  kNotWritable,
  kMissing,
  kNotADirectory
};

// Paths are given as written in FEASTEL.CFG; a backslash separates
// directories, so "SCREENS\NEWY.ANS" names a file in SCREENS.
class Files {
 public:
  Files() = default;
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;
  virtual ~Files() = default;
  virtual std::unique_ptr<InputFile> OpenForReading(
      const std::string& path) = 0;
  // Starts writing the bulletin `path`, by what the destination is now:
  //  - nothing, or a regular file: a temporary is made beside it (named as
  //    temporary_name.h says, held for removal by a stop signal) and renamed
  //    over it on Commit(). The new file keeps the old one's owner, group
  //    and mode (on Windows its hidden, system and archive attributes); an
  //    owner or group this user may not give is left as the system sets it
  //    and named in TakeProblems(), not thrown. On Windows a read-only file
  //    is refused as access denied, the operator's way of keeping it.
  //  - a symbolic link (or a junction on Windows), followed to the end: the
  //    links stay and the file they lead to is replaced as above.
  //  - a FIFO or a device (POSIX), a device such as NUL (Windows): opened
  //    and written in place, with no temporary; a FIFO no process is
  //    reading is refused, RunFailure kNotRegularFile, instead of waiting.
  //  - a socket: refused, RunFailure kNotRegularFile.
  //  - a directory: refused, RunFailure kPathAccessError.
  // Before its own temporary is made it removes from the directory the
  // temporaries of runs that were killed: regular files named as
  // temporary_name.h says whose process no longer runs (on Windows, or
  // started after the file was last written); any other file is left.
  virtual std::unique_ptr<OutputFile> CreateReplacing(
      const std::string& path) = 0;
  virtual void Remove(const std::string& path) = 0;
  // The path itself if such a file exists, else the one file in the same
  // directory whose name matches ignoring ASCII case, else nothing.
  // Throws RunFailure when the directory cannot be read or two names match.
  virtual std::optional<std::string> FindIgnoringCase(
      const std::string& path) = 0;
  // Makes the directory `path`; one that already exists is left as it is.
  // Its parent must exist.
  virtual void MakeDirectory(const std::string& path) = 0;
  // The absolute native path that the existing `path` leads to, with ".",
  // ".." and every symbolic link resolved.
  virtual std::string ResolvePath(const std::string& path) = 0;
  // True when `path` itself is a symbolic link; false when it is anything
  // else or nothing at all.
  virtual bool IsLink(const std::string& path) = 0;
  // Asks, without creating anything, whether this user may create and
  // replace files in `directory`.
  virtual DirectoryAccess CanWriteInDirectory(const std::string& directory) = 0;
  // Like CreateReplacing for a file of the program's own (KESTROM.DAT): a
  // symbolic link or anything else but a regular file of that name is
  // neither followed nor replaced but refused, RunFailure kNotRegularFile.
  virtual std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) {
    return CreateReplacing(path);
  }
  // Whether two paths name one file: the same file if both exist, or the
  // same name ignoring ASCII case in the same directory, as the board sees.
  virtual bool SameFile(const std::string& a, const std::string& b);
  // The problems met since the last call that did not stop a write, such as
  // a replaced bulletin whose owner could not be kept; each names its file.
  virtual std::vector<std::string> TakeProblems() { return {}; }
  // Why the run would be refused when it put a new file in place of the
  // existing `path`, in words ("is marked read-only, ..."), or "" when
  // nothing but an attempt could tell.
  virtual std::string ReplaceRefusal(const std::string& /*path*/) { return ""; }
  // Holds the board of the current directory for this run alone, waiting
  // up to `wait_seconds` while another run holds it; then RunFailure
  // kBoardBusy. The lock is no file a bulletin path or a sweep could name.
  virtual std::unique_ptr<BoardLock> LockBoard(int /*wait_seconds*/) {
    return std::make_unique<BoardLock>();
  }
  // The directories where the programs' installed country sets lie, most
  // particular first: beside the program, then the installation's shared
  // data. None where the program's place cannot be told.
  virtual std::vector<std::string> CountrySetDirectories() { return {}; }
};

// The path as the operating system takes it: backslashes become slashes.
std::string NativePath(std::string_view path);

// Whether `path` (either separator) names the same file from any working
// directory: it starts at the root, or on Windows at a drive ("C:\BBS").
bool IsAbsolutePath(std::string_view path);

// Whether the operating system itself separates directories by a backslash,
// as FEASTEL.CFG paths do (Windows); on POSIX it is a character of a name.
#ifdef _WIN32
inline constexpr bool kBackslashSeparates = true;
#else
inline constexpr bool kBackslashSeparates = false;
#endif

// The directory part of a native path: "." for a bare name, "/" at the root.
std::string DirectoryOf(const std::string& native_path);

// The last component of a native path.
std::string BaseName(const std::string& native_path);

// The last component of a path as FEASTEL.CFG writes it, either separator
// dividing: "NEWY.ANS" for "SCREENS\NEWY.ANS"; the path itself without one.
std::string_view LastComponent(std::string_view path);

// Writes `bytes` as the whole new content of `path`, in place of any old
// file, through CreateReplacing; on a failure the old file stays.
void ReplaceFile(Files& files, const std::string& path, std::string_view bytes);

// The real file system: POSIX calls on Linux, the Win32 API on Windows
// (where slash and backslash both separate directories and names are bytes
// in the OEM code page). The build picks the implementation.
class SystemFiles : public Files {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  std::optional<std::string> FindIgnoringCase(const std::string& path) override;
  void MakeDirectory(const std::string& path) override;
  std::string ResolvePath(const std::string& path) override;
  bool IsLink(const std::string& path) override;
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override;
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override;
  std::vector<std::string> TakeProblems() override;
  std::unique_ptr<BoardLock> LockBoard(int wait_seconds) override;
  std::string ReplaceRefusal(const std::string& path) override;
  std::vector<std::string> CountrySetDirectories() override;

 private:
  std::vector<std::string> problems_;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_FILES_H_
