// Making an output directory the way `mkdir -p` does: every missing parent
// first, then the directory itself.
#ifndef FEASTEL_PLATFORM_DIRECTORY_WITH_PARENTS_H_
#define FEASTEL_PLATFORM_DIRECTORY_WITH_PARENTS_H_

#include <string>

#include "platform/files.h"

namespace feastel {

// Makes `path` and each missing directory above it; directories that exist
// are left as they are. Either separator divides `path`. Throws the
// RunFailure of the directory itself when it cannot be made.
void MakeDirectoryWithParents(Files& files, const std::string& path);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_DIRECTORY_WITH_PARENTS_H_
