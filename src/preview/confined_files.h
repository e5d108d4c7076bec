// A file system that writes in one directory only: the preview's promise
// that nothing outside its output directory is created, changed or deleted.
#ifndef FEASTEL_PREVIEW_CONFINED_FILES_H_
#define FEASTEL_PREVIEW_CONFINED_FILES_H_

#include <string>
#include <vector>

#include "platform/files.h"

namespace feastel {

// Reads anywhere through `inner`. Creates, replaces and removes only files
// that lie directly in `directory` (an absolute path with no symbolic links)
// and are not symbolic links themselves; anything else throws RunFailure 70
// before `inner` is asked.
class ConfinedFiles : public Files {
 public:
  ConfinedFiles(Files& inner, std::string directory)
      : inner_(inner), directory_(std::move(directory)) {}

  std::unique_ptr<InputFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  std::optional<std::string> FindIgnoringCase(const std::string& path) override;
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override {
    return inner_.CanWriteInDirectory(directory);
  }
  // The trailer file is checked like any other write, then made as the
  // program's own file: never through a link.
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override {
    RequireInside(path);
    return inner_.CreateOwnFile(path);
  }
  bool SameFile(const std::string& a, const std::string& b) override {
    return inner_.SameFile(a, b);
  }
  std::vector<std::string> TakeProblems() override {
    return inner_.TakeProblems();
  }

 private:
  void RequireInside(const std::string& path) const;

  Files& inner_;
  std::string directory_;
};

// The absolute path of an existing directory, symbolic links resolved.
// Throws RunFailure when it cannot be resolved.
std::string RealDirectory(const std::string& path);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CONFINED_FILES_H_
