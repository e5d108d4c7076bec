// Reads the process id back out of a temporary's name, so that the next run
// can tell a killed run's leftovers from a running one's work.
#include "platform/temporary_name.h"

namespace feastel {

long TemporaryOwner(std::string_view name) {
  constexpr std::string_view kPrefix = ".feastel-", kSuffix = ".tmp";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  name = name.substr(kPrefix.size(),
                     name.size() - kPrefix.size() - kSuffix.size());
  std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size())
    return 0;
  long pid = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i == dash) continue;
    if (name[i] < '0' || name[i] > '9') return 0;
    if (i < dash && pid < 100000000) pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

}  // namespace feastel
