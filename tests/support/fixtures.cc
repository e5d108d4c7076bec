// The shared test helpers that touch the disk or check their input.
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace feastel::testing
