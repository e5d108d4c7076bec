// What a replaced bulletin keeps on POSIX beyond owner, group and mode: its
// access ACL and its user.* extended attributes, copied onto the new file.
#ifndef FEASTEL_PLATFORM_POSIX_KEPT_ATTRIBUTES_H_
#define FEASTEL_PLATFORM_POSIX_KEPT_ATTRIBUTES_H_

#include <string>
#include <vector>

namespace feastel {

// Copies the "system.posix_acl_access" attribute and every "user.*"
// attribute of the file at `old_path` (a native path, links resolved) onto
// the open file `new_fd`. A file system without extended attributes has
// nothing to keep; any other attribute that cannot be read or set is a
// problem naming `shown_path`, appended to `problems`, never a failure.
void KeepExtendedAttributes(const std::string& old_path, int new_fd,
                            const std::string& shown_path,
                            std::vector<std::string>& problems);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_POSIX_KEPT_ATTRIBUTES_H_
