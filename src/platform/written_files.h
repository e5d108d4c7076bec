// A file system that remembers which bulletins a run has put in place, for
// the summary line of a log.
#ifndef FEASTEL_PLATFORM_WRITTEN_FILES_H_
#define FEASTEL_PLATFORM_WRITTEN_FILES_H_

#include <string>
#include <vector>

#include "platform/files.h"

namespace feastel {

// Passes every call to `inner`; keeps, in order, the paths given to
// CreateReplacing whose file was committed. The program's own files
// (CreateOwnFile) are not counted.
class WrittenFiles : public Files {
 public:
  explicit WrittenFiles(Files& inner) : inner_(inner) {}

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

  const std::vector<std::string>& written() const { return written_; }

 private:
  Files& inner_;
  std::vector<std::string> written_;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_WRITTEN_FILES_H_
