// Checks every write against the one directory it may touch, resolving the
// parent directory of the path so that "..", links and relative paths are
// judged by where they really lead.
#include "preview/confined_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/failure.h"

namespace feastel {

std::string RealDirectory(const std::string& path) {
  char* resolved = ::realpath(NativePath(path).c_str(), nullptr);
  if (resolved == nullptr) ThrowErrno(errno, FileAction::kWrite, path);
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::unique_ptr<InputFile> ConfinedFiles::OpenForReading(
    const std::string& path) {
  return inner_.OpenForReading(path);
}

std::unique_ptr<OutputFile> ConfinedFiles::CreateReplacing(
    const std::string& path) {
  RequireInside(path);
  return inner_.CreateReplacing(path);
}

void ConfinedFiles::Remove(const std::string& path) {
  RequireInside(path);
  inner_.Remove(path);
}

std::optional<std::string> ConfinedFiles::FindIgnoringCase(
    const std::string& path) {
  return inner_.FindIgnoringCase(path);
}

void ConfinedFiles::RequireInside(const std::string& path) const {
  std::string native = NativePath(path);
  std::string parent = DirectoryOf(native);
  std::string name = BaseName(native);
  bool inside = !name.empty() && name != "." && name != "..";
  if (inside) {
    char* resolved = ::realpath(parent.c_str(), nullptr);
    inside = resolved != nullptr && directory_ == resolved;
    std::free(resolved);
  }
  struct stat st {};
  if (inside && ::lstat(native.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    inside = false;
  }
  if (!inside) {
    throw RunFailure(kPermissionDenied,
                     path + ": outside the preview directory " + directory_);
  }
}

}  // namespace feastel
