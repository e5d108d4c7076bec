// Checks the example board's starter screens: one ANSI, plain-text and RIP
// screen for every built-in holiday code and the example's own holidays,
// each fit for an 80-column caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// The built-in codes and the example FEASTEL.CFG's own holidays.
std::vector<std::string> Codes() {
  std::vector<std::string> codes(kHolidayCodes.begin(), kHolidayCodes.end());
  codes.push_back("ANNV");
  codes.push_back("BDAY");
  return codes;
}

std::string Screen(const std::string& code, const char* extension) {
  return ReadFile(FEASTEL_SOURCE_DIR "/examples/board/screens/" + code +
                  extension);
}

// Columns a line takes on the caller's screen: escape sequences take none.
std::size_t VisibleWidth(const std::string& line) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      i += 2;
      while (i < line.size() && !(line[i] >= '@' && line[i] <= '~')) ++i;
    } else {
      ++width;
    }
  }
  return width;
}

unsigned Little(const std::string& bytes, std::size_t at, int size) {
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

TEST(StarterScreensTest, AnsiScreensFitAndCarryTheirRecord) {
  for (const std::string& code : Codes()) {
    std::string screen = Screen(code, ".ANS");
    std::size_t end = screen.find('\x1a');
    ASSERT_NE(end, std::string::npos) << code;
    ASSERT_EQ(screen.size(), end + 1 + 128) << code;
    std::string art = screen.substr(0, end);
    std::string record = screen.substr(end + 1);
    EXPECT_EQ(record.substr(0, 7), "SAUCE00") << code;
    EXPECT_NE(record.substr(7, 35).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(Little(record, 90, 4), art.size()) << code;  // FileSize
    EXPECT_EQ(record[94], 1) << code;                      // Character
    EXPECT_EQ(record[95], 1) << code;                      // ANSi
    EXPECT_EQ(Little(record, 96, 2), 80u) << code;         // columns
    EXPECT_TRUE(art.ends_with("\x1b[0m\r\n")) << code;
    for (const std::string& line : CrLfLines(art)) {
      EXPECT_LE(VisibleWidth(line), 80u) << code << ": " << line;
    }
  }
}

TEST(StarterScreensTest, PlainScreensArePlain) {
  for (const std::string& code : Codes()) {
    std::string screen = Screen(code, ".ASC");
    EXPECT_EQ(screen.find_first_of("\x1b\x1a"), std::string::npos) << code;
    for (const std::string& line : CrLfLines(screen)) {
      EXPECT_LE(line.size(), 80u) << code;
    }
  }
}

TEST(StarterScreensTest, RipScreensAreScenesWithTextOnThem) {
  for (const std::string& code : Codes()) {
    std::string screen = Screen(code, ".RIP");
    std::vector<std::string> lines = CrLfLines(screen);
    ASSERT_FALSE(lines.empty()) << code;
    for (const std::string& line : lines) {
      EXPECT_TRUE(line.starts_with("!|")) << code << ": " << line;
    }
    EXPECT_TRUE(lines.front().starts_with("!|*")) << code;
    EXPECT_NE(screen.find("|@"), std::string::npos) << code;
    EXPECT_TRUE(lines.back().ends_with("|#|#|#")) << code;
  }
}

}  // namespace
}  // namespace feastel::testing
