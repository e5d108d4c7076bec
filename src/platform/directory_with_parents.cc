// Walks the path's separators from the left. A parent that cannot be made
// (a drive, the root, a name taken by a file) is passed over: making the
// directory itself then fails with the reason the operator needs.
#include "platform/directory_with_parents.h"

#include "platform/failure.h"

namespace feastel {

void MakeDirectoryWithParents(Files& files, const std::string& path) {
  for (std::size_t at = path.find_first_of("/\\", 1); at != std::string::npos;
       at = path.find_first_of("/\\", at + 1)) {
    const std::string parent = path.substr(0, at);
    if (parent.back() == '/' || parent.back() == '\\') continue;
    try {
      files.MakeDirectory(parent);
    } catch (const RunFailure& failure) {
      if (IsStop(failure)) throw;
    }
  }
  files.MakeDirectory(path);
}

}  // namespace feastel
