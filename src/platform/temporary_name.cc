// Makes a temporary's name and reads the process id back out of one, so that
// the next run can tell a killed run's leftovers from a running one's work.
#include "platform/temporary_name.h"

namespace feastel {

std::string TemporaryName(long pid, unsigned counter) {
  return std::string(kTemporaryPrefix) + std::to_string(pid) + "-" +
         std::to_string(counter) + std::string(kTemporarySuffix);
}

long TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
    return 0;
  name = name.substr(
      kTemporaryPrefix.size(),
      name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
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
