// The file system as the program uses it: read a file, replace a bulletin
// atomically, remove a file. Every failure is thrown as a RunFailure.
#ifndef FEASTEL_PLATFORM_FILES_H_
#define FEASTEL_PLATFORM_FILES_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace feastel {

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes; returns 0 only at the end of the file.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A file being written in place of an old one. Nothing is visible at the
// destination until Commit() succeeds; destroying it uncommitted discards
// what was written and leaves the old file exactly as it was.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Flushes to disk and puts the new file in place of the old one.
  virtual void Commit() = 0;
};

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
  virtual ~Files() = default;
  virtual std::unique_ptr<InputFile> OpenForReading(
      const std::string& path) = 0;
  virtual std::unique_ptr<OutputFile> CreateReplacing(
      const std::string& path) = 0;
  virtual void Remove(const std::string& path) = 0;
  // The path itself if such a file exists, else the one file in the same
  // directory whose name matches ignoring ASCII case, else nothing.
  // Throws RunFailure when the directory cannot be read or two names match.
  virtual std::optional<std::string> FindIgnoringCase(
      const std::string& path) = 0;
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
};

// The path as the operating system takes it: backslashes become slashes.
std::string NativePath(std::string_view path);

// The directory part of a native path: "." for a bare name, "/" at the root.
std::string DirectoryOf(const std::string& native_path);

// The last component of a native path.
std::string BaseName(const std::string& native_path);

// Writes `bytes` as the whole new content of `path`, in place of any old
// file, through CreateReplacing; on a failure the old file stays.
void ReplaceFile(Files& files, const std::string& path, std::string_view bytes);

// The real file system of a POSIX system.
class PosixFiles : public Files {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  std::optional<std::string> FindIgnoringCase(const std::string& path) override;
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override;
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override;
  std::vector<std::string> TakeProblems() override;

 private:
  std::vector<std::string> problems_;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_FILES_H_
