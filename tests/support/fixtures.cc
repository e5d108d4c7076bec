// The shared test helpers that touch the disk or check their input.
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace feastel::testing {

void MakeBoardDirectories(const std::string& root) {
  std::filesystem::create_directories(root + "/screens");
  std::filesystem::create_directories(root + "/bulletins");
}

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t end;
  while ((end = text.find("\r\n", start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

std::map<std::string, std::string> DirectorySnapshot(const std::string& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(root)) {
    std::string key = entry.path().string();
    std::string value =
        std::to_string(entry.last_write_time().time_since_epoch().count());
    if (entry.is_regular_file()) value += ReadFile(key);
    entries[key] = value;
  }
  return entries;
}

}  // namespace feastel::testing
