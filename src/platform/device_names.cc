// Device names by the rule Windows applies to the last component of a path:
// the part before the first dot, trailing blanks dropped, in any case.
#include "platform/device_names.h"

#include <array>

#include "platform/ascii_text.h"
#include "platform/files.h"

namespace feastel {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::optional<std::string> DeviceNamed(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '\t')) {
    stem.remove_suffix(1);
  }
  std::string upper = AsciiUppered(stem);
  static constexpr std::array<std::string_view, 6> kPlain = {
      "NUL", "CON", "AUX", "PRN", "CONIN$", "CONOUT$"};
  for (std::string_view device : kPlain) {
    if (upper == device) return upper;
  }
  if (upper.size() == 4 &&
      (upper.starts_with("COM") || upper.starts_with("LPT")) &&
      upper[3] >= '1' && upper[3] <= '9') {
    return upper;
  }
  return std::nullopt;
}

std::optional<std::string> WindowsPathProblem(std::string_view path) {
  if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
      (path[2] == '.' || path[2] == '?') && IsSeparator(path[3])) {
    return "a Windows device path (\\\\.\\ or \\\\?\\), not a file of the "
           "board; write an ordinary path";
  }
  if (path.size() >= 2 && path[1] == ':' &&
      !(path.size() > 2 && IsSeparator(path[2]))) {
    char drive = path[0];
    if ((drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z')) {
      return "a drive-relative path: Windows puts it in drive " +
             std::string(1, drive) +
             ":'s current folder, not the board's; write " +
             std::string(1, drive) +
             ":\\ and the folder, or a path without "
             "the drive";
    }
  }
  if (std::optional<std::string> device = DeviceNamed(LastComponent(path))) {
    return "the Windows device " + *device +
           " (in every folder, with any extension), not a file; write "
           "another name";
  }
  return std::nullopt;
}

}  // namespace feastel
