// A file system that writes in one directory only: the preview's promise
// that nothing outside its output directory is created, changed or deleted.
#ifndef FEASTEL_PREVIEW_CONFINED_FILES_H_
#define FEASTEL_PREVIEW_CONFINED_FILES_H_

#include <string>
#include <vector>

#include "platform/forwarding_files.h"

namespace feastel {

// Reads and resolves anywhere through `inner`. Creates, replaces and removes
// only files that lie directly in `directory` (as `inner.ResolvePath` gives
// it) and are not symbolic links themselves; anything else, and making a
// directory, throws RunFailure 70 before `inner` is asked to write.
class ConfinedFiles : public ForwardingFiles {
 public:
  ConfinedFiles(Files& inner, std::string directory)
      : ForwardingFiles(inner), directory_(std::move(directory)) {}
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;
  void Remove(const std::string& path) override;
  // Refused: the preview makes its directory before it confines itself.
  void MakeDirectory(const std::string& path) override;
  // The trailer file is checked like any other write, then made as the
  // program's own file: never through a link.
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override;

 private:
  bool IsInside(const std::string& path) const;
  void RequireInside(const std::string& path) const;

  std::string directory_;
};

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CONFINED_FILES_H_
