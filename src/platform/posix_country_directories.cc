// Where the country sets lie on Linux: beside the running program (a build
// tree) and in the installation's share/feastel beside its bin directory.
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "platform/files.h"

namespace feastel {

std::vector<std::string> SystemFiles::CountrySetDirectories() {
  std::array<char, 4096> target{};
  ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
    return {};
  }
  std::string program(target.data(), static_cast<std::size_t>(length));
  std::string directory = DirectoryOf(program);
  return {directory + "/countries",
          DirectoryOf(directory) + "/share/feastel/countries"};
}

}  // namespace feastel
