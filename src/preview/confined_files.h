// A file system that writes in one directory only: the preview's promise
// that nothing outside its output directory is created, changed or deleted.
#ifndef FEASTEL_PREVIEW_CONFINED_FILES_H_
#define FEASTEL_PREVIEW_CONFINED_FILES_H_

#include <string>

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
