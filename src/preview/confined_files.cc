// Checks every write against the one directory it may touch, resolving the
// parent directory of the path so that "..", links and relative paths are
// judged by where they really lead.
#include "preview/confined_files.h"

#include "platform/failure.h"

namespace feastel {

std::unique_ptr<OutputFile> ConfinedFiles::CreateReplacing(
    const std::string& path) {
  RequireInside(path);
  return inner().CreateReplacing(path);
}

void ConfinedFiles::Remove(const std::string& path) {
  RequireInside(path);
  inner().Remove(path);
}

std::unique_ptr<OutputFile> ConfinedFiles::CreateOwnFile(
    const std::string& path) {
  RequireInside(path);
  return inner().CreateOwnFile(path);
}

void ConfinedFiles::MakeDirectory(const std::string& path) {
  throw RunFailure(kPermissionDenied,
                   path + ": outside the preview directory " + directory_);
}

bool ConfinedFiles::IsInside(const std::string& path) const {
  std::string native = NativePath(path);
  std::string name = BaseName(native);
  if (name.empty() || name == "." || name == "..") return false;
  try {
    if (inner().ResolvePath(DirectoryOf(native)) != directory_) return false;
  } catch (const RunFailure&) {
    return false;
  }
  return !inner().IsLink(native);
}

void ConfinedFiles::RequireInside(const std::string& path) const {
  if (!IsInside(path)) {
    throw RunFailure(kPermissionDenied,
                     path + ": outside the preview directory " + directory_);
  }
}

}  // namespace feastel
