// A file system held in memory for unit tests: files and directories by
// path, the same failures as the real one, and a record of what changed.
#ifndef FEASTEL_TESTS_SUPPORT_MEMORY_FILES_H_
#define FEASTEL_TESTS_SUPPORT_MEMORY_FILES_H_

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace feastel::testing {

// Paths are taken as the real file system takes them: backslashes are
// separators, a relative path lies in the working directory "/board", and
// "." and ".." are followed. A file must be in an existing directory; a
// missing one fails with the code the real one gives. An output file
// appears whole at Commit and never before; a reader keeps what the file
// held when it was opened. Names are found ignoring case as on disk, two
// that match failing as there. There are no symbolic links, so the
// program's own files are made as any other, and no owners to keep.
class MemoryFiles : public Files {
 public:
  MemoryFiles();

  // Test set-up and inspection; these never fail and are not recorded.
  // AddFile makes any missing directories on the way.
  void AddFile(const std::string& path, const std::string& bytes);
  void AddDirectory(const std::string& path);
  bool Exists(const std::string& path) const;
  // The bytes of an existing file; fails the test if there is none.
  std::string Contents(const std::string& path) const;
  // Names of the files and directories directly in `directory`, sorted.
  std::vector<std::string> List(const std::string& directory) const;
  // Every file, by absolute path, with its bytes.
  const std::map<std::string, std::string>& Snapshot() const { return files_; }
  // Absolute paths of the files put in place and removed, in order.
  const std::vector<std::string>& Created() const { return created_; }
  const std::vector<std::string>& Removed() const { return removed_; }
  // The absolute form of `path`.
  std::string Absolute(const std::string& path) const;

  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  std::optional<std::string> FindIgnoringCase(const std::string& path) override;
  void MakeDirectory(const std::string& path) override;
  std::string ResolvePath(const std::string& path) override;
  bool IsLink(const std::string&) override { return false; }
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override;
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override;
  bool SameFile(const std::string& a, const std::string& b) override;

  // The installed country set directories the program reports; none unless
  // a test sets them.
  void SetCountrySetDirectories(std::vector<std::string> directories) {
    country_directories_ = std::move(directories);
  }
  std::vector<std::string> CountrySetDirectories() override {
    return country_directories_;
  }

  // Puts `bytes` in place at the absolute path `at`; used by Commit.
  void Replace(const std::string& at, std::string bytes);

 private:
  bool IsDirectory(const std::string& absolute) const;

  std::map<std::string, std::string> files_;
  std::set<std::string> directories_;
  std::vector<std::string> created_;
  std::vector<std::string> removed_;
  std::vector<std::string> country_directories_;
};

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_MEMORY_FILES_H_
