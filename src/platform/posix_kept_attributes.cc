// Copies a bulletin's access ACL and user.* attributes onto its replacement
// through the extended attribute system calls; no ACL library is needed.
#include "platform/posix_kept_attributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace feastel {
namespace {

constexpr std::string_view kAccessAcl = "system.posix_acl_access";
constexpr std::string_view kUserPrefix = "user.";

bool Kept(std::string_view name) {
  return name == kAccessAcl || name.starts_with(kUserPrefix);
}

// Nothing to keep: the file system has no extended attributes at all.
bool Unsupported(int error) { return error == ENOTSUP || error == ENOSYS; }

// The names of the attributes of `path`, NUL-separated; empty when it has
// none or the file system has none. Sets `error` on any other failure.
std::string ListNames(const std::string& path, int* error) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
    if (size == 0) return "";
    if (size > 0) {
      std::string names(static_cast<std::size_t>(size), '\0');
      size = ::listxattr(path.c_str(), names.data(), names.size());
      if (size >= 0) {
        names.resize(static_cast<std::size_t>(size));
        return names;
      }
    }
    if (errno == ERANGE) continue;  // grown meanwhile
    if (!Unsupported(errno)) *error = errno;
    return "";
  }
  *error = ERANGE;
  return "";
}

// The value of one attribute; false with `error` set when it cannot be read.
bool ReadValue(const std::string& path, const std::string& name,
               std::string* value, int* error) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
    if (size < 0) break;
    value->assign(static_cast<std::size_t>(size), '\0');
    size = ::getxattr(path.c_str(), name.c_str(), value->data(), value->size());
    if (size >= 0) {
      value->resize(static_cast<std::size_t>(size));
      return true;
    }
    if (errno != ERANGE) break;
  }
  *error = errno;
  return false;
}

std::string Describe(const std::string& name) {
  return name == kAccessAcl ? "the ACL" : "the extended attribute " + name;
}

}  // namespace

void KeepExtendedAttributes(const std::string& old_path, int new_fd,
                            const std::string& shown_path,
                            std::vector<std::string>& problems) {
  int list_error = 0;
  std::string names = ListNames(old_path, &list_error);
  if (list_error != 0) {
    problems.push_back("Could not keep the ACL and extended attributes of " +
                       shown_path + ": " + std::strerror(list_error));
    return;
  }
  for (std::size_t start = 0; start < names.size();) {
    std::size_t end = names.find('\0', start);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    start = end + 1;
    if (!Kept(name)) continue;
    std::string value;
    int error = 0;
    if (ReadValue(old_path, name, &value, &error)) {
      if (::fsetxattr(new_fd, name.c_str(), value.data(), value.size(), 0) ==
          0) {
        continue;
      }
      error = errno;
    }
    if (error == ENODATA) continue;  // removed meanwhile: nothing to keep
    problems.push_back("Could not keep " + Describe(name) + " of " +
                       shown_path + ": " + std::strerror(error));
  }
}

}  // namespace feastel
