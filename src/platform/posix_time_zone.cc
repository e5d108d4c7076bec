// The zone through the C library (localtime_r() with tm_gmtoff and
// tm_isdst, which follow TZ and the zone database for any date) and the
// zone database's own files: a name is known when it names a zone file or
// is a rule, and the zone tables give where a zone lies.
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/posix_tz_file.h"
#include "platform/scoped_fd.h"
#include "platform/time_zone.h"
#include "platform/zone_text.h"

namespace feastel {
namespace {

std::string ZoneDirectory() {
  const char* dir = std::getenv("TZDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
}

// A regular file that begins as every compiled zone file does.
bool IsZoneFile(const std::string& path) {
  ScopedFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return false;
  }
  char magic[4] = {};
  return ::read(fd.get(), magic, sizeof magic) == 4 &&
         std::memcmp(magic, "TZif", 4) == 0;
}

std::string WithoutColon(std::string name) {
  if (!name.empty() && name.front() == ':') name.erase(0, 1);
  return name;
}

bool IsKnownZone(const std::string& value) {
  std::string name = WithoutColon(value);
  if (name.empty()) return true;  // UTC, as POSIX says
  if (NamesIrregularZoneFile(value)) return false;
  if (name.front() == '/') return IsZoneFile(name);
  if (IsPlainZoneName(name) && IsZoneFile(ZoneDirectory() + "/" + name)) {
    return true;
  }
  return IsZoneRuleText(name);
}

// The whole of a small system file, or nothing when it cannot be read.
// (No iostreams: they would bring the locale machinery into the program.)
std::string ReadWhole(const std::string& path) {
  ScopedFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return "";
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[16 * 1024];
  for (ssize_t got; (got = ::read(fd.get(), buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

// The lines of `text`, without their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr ? resolved : "";
}

// "America/New_York" for ".../zoneinfo/posix/America/New_York".
std::string NameUnderZoneDirectory(const std::string& path) {
  std::string name;
  std::string directory = RealPath(ZoneDirectory());
  std::string real = RealPath(path);
  if (!directory.empty() && real.starts_with(directory + "/")) {
    name = real.substr(directory.size() + 1);
  } else if (std::size_t at = path.rfind("zoneinfo/");
             at != std::string::npos) {
    name = path.substr(at + 9);
  }
  for (const char* prefix : {"posix/", "right/"}) {
    if (name.starts_with(prefix)) name.erase(0, std::strlen(prefix));
  }
  return name;
}

// The zone a link name stands for, by the database's own link lines
// ("L America/New_York US/Eastern"); the name itself when it is no link.
std::string LinkTarget(const std::string& name) {
  std::string data = ReadWhole(ZoneDirectory() + "/tzdata.zi");
  for (std::string_view line : Lines(data)) {
    if (!line.starts_with("L ")) continue;
    line.remove_prefix(2);
    std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos && line.substr(blank + 1) == name) {
      return std::string(line.substr(0, blank));
    }
  }
  return name;
}

// The name as the zone tables list it: the name itself, else the file it
// resolves to, else what the database's link lines make of that. Each
// step reads more, and a run pays only for the steps it needs.
std::optional<double> LatitudeOf(const std::string& name) {
  // UTC and its kin lie nowhere.
  if (name.empty() || name.starts_with("Etc/") || name == "UTC" ||
      name == "UCT" || name == "GMT" || name == "Universal" || name == "Zulu") {
    return std::nullopt;
  }
  std::string tables = ReadWhole(ZoneDirectory() + "/zone1970.tab");
  if (auto latitude = LatitudeInZoneTable(tables, name)) return latitude;
  tables += ReadWhole(ZoneDirectory() + "/zone.tab");
  std::string resolved = name;
  if (name.front() == '/') {
    resolved = NameUnderZoneDirectory(name);
  } else if (IsPlainZoneName(name)) {
    resolved = NameUnderZoneDirectory(ZoneDirectory() + "/" + name);
  }
  for (const std::string& candidate : {name, resolved, LinkTarget(resolved)}) {
    if (auto latitude = LatitudeInZoneTable(tables, candidate)) return latitude;
  }
  return std::nullopt;
}

// The system's zone: the file /etc/localtime links to, else /etc/timezone.
std::string SystemZoneName() {
  char target[PATH_MAX];
  ssize_t length = ::readlink("/etc/localtime", target, sizeof target - 1);
  if (length > 0) {
    std::string name = NameUnderZoneDirectory(
        std::string(target, static_cast<std::size_t>(length)));
    if (!name.empty()) return name;
  }
  std::string text = ReadWhole("/etc/timezone");
  std::vector<std::string_view> lines = Lines(text);
  return lines.empty() ? "" : std::string(lines.front());
}

}  // namespace

bool NamesIrregularZoneFile(const std::string& value) {
  std::string name = WithoutColon(value);
  if (name.empty()) return false;
  std::string path = name.front() == '/' ? name : ZoneDirectory() + "/" + name;
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool TzNamesIrregularFile() {
  const char* tz = std::getenv("TZ");
  return tz != nullptr && NamesIrregularZoneFile(tz);
}

bool SystemTimeZone::Select(const std::string& name) {
  if (!IsKnownZone(name)) return false;
  ::setenv("TZ", name.c_str(), 1);
  ::tzset();
  return true;
}

void SystemTimeZone::SelectSystemZone() {
  ::unsetenv("TZ");
  ::tzset();
}

ZoneIdentity SystemTimeZone::Identity() {
  ZoneIdentity identity;
  if (const char* tz = std::getenv("TZ")) {
    identity.name = WithoutColon(tz);
    if (identity.name.empty()) identity.name = "UTC";  // as POSIX reads it
    identity.from_environment = true;
    identity.known = IsKnownZone(tz);
  } else {
    identity.name = SystemZoneName();
  }
  return identity;
}

std::optional<double> SystemTimeZone::Latitude() {
  ZoneIdentity identity = Identity();
  if (!identity.known) return std::nullopt;
  return LatitudeOf(identity.name);
}

ZoneState SystemTimeZone::StateAt(std::int64_t utc_seconds) {
  std::time_t time = static_cast<std::time_t>(utc_seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) {
    throw RunFailure(kDeviceIoError, "cannot read the local time zone");
  }
  return {static_cast<int>(local.tm_gmtoff), local.tm_isdst > 0};
}

}  // namespace feastel
