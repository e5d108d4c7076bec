// Tests for reading FEASTEL.CFG: line counts, line ends, the screen
// directory's backslash and the RIP switch.
#include "board/config.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "tests/support/memory_files.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::TrickleFile;

std::string Lines(int count, const std::string& end = "\r\n") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line" + std::to_string(i) + end;
  return text;
}

Config Parse(const std::string& text) {
  TrickleFile file(text, 7);
  return ParseConfig(file);
}

int FailureOf(const std::string& text) {
  try {
    Parse(text);
  } catch (const RunFailure& failure) {
    return failure.code();
  }
  return 0;
}

TEST(ConfigTest, ReadsThePositionalLines) {
  Config config = Parse(ConfigText(
      {"C:\\BBS\\SCREENS", "C:\\BBS\\DAILY.RIP", "C:\\BBS\\DAILY.ANS",
       "C:\\BBS\\DAILY.ASC", "Thanks for calling, and \"enjoy\" the holidays!",
       "ANNV", "09-15", "BDAY", "0302"}));
  EXPECT_EQ(config.screen_dir, "C:\\BBS\\SCREENS\\");
  EXPECT_EQ(config.rip_out, "C:\\BBS\\DAILY.RIP");
  EXPECT_EQ(config.ansi_out, "C:\\BBS\\DAILY.ANS");
  EXPECT_EQ(config.ascii_out, "C:\\BBS\\DAILY.ASC");
  EXPECT_EQ(config.trailer_line,
            "Thanks for calling, and \"enjoy\" the holidays!");
  EXPECT_EQ(config.user_holidays[0].code, "ANNV");
  EXPECT_EQ(config.user_holidays[0].date_text, "09-15");
  EXPECT_EQ(config.user_holidays[1].code, "BDAY");
  EXPECT_EQ(config.user_holidays[1].date_text, "0302");
  EXPECT_EQ(config.user_holidays[12].date_text, "");
}

TEST(ConfigTest, LineCountsAndLineEnds) {
  struct Case {
    std::string text;
    int failure;
  };
  const Case cases[] = {
      {Lines(31), 0},
      {Lines(30), kReadPastEnd},
      {Lines(40), 0},
      {Lines(31, "\n"), 0},
      {Lines(30) + "line31", 0},  // a last line without its end counts
      {Lines(29) + "line30", kReadPastEnd},
      {"", kReadPastEnd},
      {Lines(4) + std::string(kMaxConfigLineLength, 'x') + "\r\n" + Lines(26),
       0},
      {Lines(4) + std::string(kMaxConfigLineLength + 1, 'x') + "\r\n" +
           Lines(26),
       kLineTooLong},
      {Lines(4) + std::string(10 * kMaxConfigLineLength, 'x'), kLineTooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FailureOf(c.text), c.failure) << c.text.substr(0, 40);
  }
  EXPECT_EQ(Parse(Lines(40)).user_holidays[12].date_text, "line31");
  EXPECT_EQ(Parse(Lines(31, "\n")).user_holidays[12].date_text, "line31");
}

TEST(ConfigTest, ScreenDirectoryEndsInOneBackslash) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\SCREENS", "C:\\SCREENS\\"},
      {"C:\\SCREENS\\", "C:\\SCREENS\\"},
      {"", ""},  // the board directory itself, never the root
      {"screens/", "screens/\\"},
      {" screens ", " screens \\"},
      {"\xEF\xBB\xBFscreens", "screens\\"},  // a byte order mark is skipped
  };
  for (const auto& [line, dir] : cases) {
    EXPECT_EQ(Parse(ConfigText({line, "r", "a", "t"})).screen_dir, dir);
  }
}

TEST(ConfigTest, RipSwitchIsTheWholeWordNoneInAnyCase) {
  const std::pair<std::string, bool> cases[] = {
      {"NONE", false}, {"none", false}, {"None", false},    {"nOnE", false},
      {" NONE", true}, {"NONE ", true}, {"NONE.RIP", true}, {"DAILY.RIP", true},
  };
  for (const auto& [line, enabled] : cases) {
    Config config = Parse(ConfigText({"s", line, "a", "t"}));
    EXPECT_EQ(RipEnabled(config), enabled) << '"' << line << '"';
    EXPECT_EQ(config.rip_out, line);
  }
}

TEST(ConfigTest, EmptyOutputPathIsRefused) {
  EXPECT_EQ(FailureOf(ConfigText({"s", "", "a", "t"})), kBadFileName);
  EXPECT_EQ(FailureOf(ConfigText({"s", "r", "", "t"})), kBadFileName);
  EXPECT_EQ(FailureOf(ConfigText({"s", "r", "a", ""})), kBadFileName);
}

TEST(ConfigTest, ReadsFromTheCurrentDirectory) {
  testing::MemoryFiles files;
  try {
    ReadConfig(files);
    FAIL() << "no FEASTEL.CFG, yet it was read";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kFileNotFound);
  }
  files.AddFile("FEASTEL.CFG", ConfigText({"s", "r", "a", "t"}));
  EXPECT_EQ(ReadConfig(files).ansi_out, "a");
}

// Found in any letter case, the exact name first; two others are refused.
TEST(ConfigTest, FoundInAnyLetterCase) {
  testing::MemoryFiles files;
  files.AddFile("feastel.cfg", ConfigText({"s", "r", "lower", "t"}));
  EXPECT_EQ(ReadConfig(files).ansi_out, "lower");
  files.AddFile("Feastel.Cfg", ConfigText({"s", "r", "mixed", "t"}));
  try {
    ReadConfig(files);
    FAIL() << "two candidates, yet one was taken";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPathAccessError);
  }
  files.AddFile("FEASTEL.CFG", ConfigText({"s", "r", "exact", "t"}));
  EXPECT_EQ(ReadConfig(files).ansi_out, "exact");
}

}  // namespace
}  // namespace feastel
