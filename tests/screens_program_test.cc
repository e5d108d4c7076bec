// Runs the built feastel-screens as an operator would: the starter screens
// it makes match the example board's, which another tool made; it never
// replaces a screen; bad arguments get their reason and where help is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

RunResult RunScreens(const std::string& directory,
                     const std::vector<std::string>& arguments) {
  // Runs feastel-screens in `directory` with the given arguments and no added environment, so
  // relative output paths land under it.
  return RunProgram(FEASTEL_SCREENS_BINARY, directory,
                    RunOptions{{}, arguments, "", -1});
}

// One starter screen as given on the command line: code and title are the positional arguments,
// and colours is the --colours value.
struct ShippedScreen {
  const char* code;
  const char* title;
  const char* colours;
};

// The example board's starter screens, as tools/make_starter_screens.py
// lists them.
const ShippedScreen kShipped[] = {
    {"NEWY", "New Year's Day", "14,15,1"},
    {"FULL", "Full Moon", "7,15,1"},
    {"FR13", "Friday the 13th", "4,12,0"},
    {"KING", "Martin Luther King Day", "11,15,1"},
    {"GROU", "Groundhog Day", "6,14,0"},
    {"LEAP", "Leap Day", "10,15,2"},
    {"LINC", "Lincoln's Birthday", "11,15,1"},
    {"ASHW", "Ash Wednesday", "8,7,0"},
    {"VALE", "Valentine's Day", "12,15,4"},
    {"PRES", "Presidents' Day", "9,15,1"},
    {"WASH", "Washington's Birthday", "11,15,1"},
    {"STPA", "St. Patrick's Day", "10,15,2"},
    {"SPRI", "First Day of Spring", "10,14,2"},
    {"PALM", "Palm Sunday", "10,15,2"},
    {"GOOD", "Good Friday", "13,15,5"},
    {"EAST", "Easter Sunday", "14,15,5"},
    {"FOOL", "April Fools' Day", "13,14,0"},
    {"PASS", "First Day of Passover", "11,15,1"},
    {"DLSS", "Daylight Saving Time Begins", "14,15,1"},
    {"IRS2", "Tax Day", "10,15,0"},
    {"DDAY", "May 5", "12,15,0"},
    {"MOTH", "Mother's Day", "13,15,5"},
    {"ARME", "Armed Forces Day", "10,15,2"},
    {"MEMO", "Memorial Day", "12,15,1"},
    {"FLAG", "Flag Day", "12,15,1"},
    {"SUMM", "First Day of Summer", "14,15,6"},
    {"FATH", "Father's Day", "11,15,1"},
    {"INDE", "Independence Day", "12,15,1"},
    {"LABO", "Labor Day", "14,15,1"},
    {"AUTU", "First Day of Autumn", "6,14,0"},
    {"ROSH", "Rosh Hashanah", "14,15,1"},
    {"YOMK", "Yom Kippur", "15,7,1"},
    {"HALL", "Halloween", "6,14,0"},
    {"COLU", "Columbus Day", "11,15,1"},
    {"DLSF", "Daylight Saving Time Ends", "14,15,1"},
    {"ELEC", "Election Day", "12,15,1"},
    {"VETS", "Veterans Day", "12,15,1"},
    {"THAN", "Thanksgiving Day", "6,14,0"},
    {"WINT", "First Day of Winter", "11,15,1"},
    {"HANU", "Hanukkah", "9,15,1"},
    {"XMEV", "Christmas Eve", "12,15,2"},
    {"XMAS", "Christmas Day", "10,15,4"},
    {"NYEV", "New Year's Eve", "14,15,1"},
    {"ANNV", "Our Board's Anniversary", "14,15,5"},
    {"BDAY", "The Sysop's Birthday", "13,15,5"},
};

TEST(ScreensProgramTest, MakesTheExampleBoardsStarterScreens) {
  TempDir dir;
  for (const ShippedScreen& screen : kShipped) {
    SCOPED_TRACE(screen.code);
    // Every screen goes into made under the same directory. ASSERT stops the loop at the first
    // failed run, since that run's files could not be compared.
    RunResult result = RunScreens(
        dir.path(),
        {"--colours", screen.colours, screen.code, screen.title, "made"});
    ASSERT_EQ(result.exit_status, 0) << result.output;
    for (const char* form : {".ANS", ".ASC", ".RIP"}) {
      // All three forms must match the example board's files byte for byte.
      EXPECT_EQ(ReadFile(dir.path() + "/made/" + screen.code + form),
                ReadFile(FEASTEL_SOURCE_DIR "/examples/board/screens/" +
                         std::string(screen.code) + form))
          << form;
    }
  }
}

TEST(ScreensProgramTest, WritesIntoANewDirectoryAndSaysWhat) {
  TempDir dir;
  // a/b does not exist yet, so the program must make both levels; the output names each file by
  // the path as given.
  RunResult result = RunScreens(dir.path(), {"BDAY", "Birthday", "a/b"});
  EXPECT_EQ(result.exit_status, 0) << result.output;
  EXPECT_EQ(result.output,
            "Wrote a/b/BDAY.ANS\nWrote a/b/BDAY.ASC\nWrote a/b/BDAY.RIP\n");
  EXPECT_EQ(ListDirectory(dir.path() + "/a/b"),
            (std::vector<std::string>{"BDAY.ANS", "BDAY.ASC", "BDAY.RIP"}));
}

// An operator's own art is never lost: one screen in the way, in any case,
// and nothing at all is written.
TEST(ScreensProgramTest, NeverReplacesAScreen) {
  TempDir dir;
  MakeDirectory(dir.path() + "/screens");
  // The existing file's name differs from the new one's only in case, so the program must treat
  // names case-insensitively to see it.
  WriteFile(dir.path() + "/screens/bday.asc", "my own art\r\n");
  RunResult result = RunScreens(dir.path(), {"BDAY", "Birthday", "screens"});
  EXPECT_EQ(result.exit_status, 1);
  // The screen in the way, named as found (Windows names it as asked).
  const std::string& said = result.output;
  // Either spelling is accepted, since the name may be reported as found on disk or as asked.
  EXPECT_TRUE(
      said.find("bday.asc exists; nothing was written") != std::string::npos ||
      said.find("BDAY.ASC exists; nothing was written") != std::string::npos)
      << said;
  // Nothing beside the operator's file was written, and its bytes are unchanged.
  EXPECT_EQ(ListDirectory(dir.path() + "/screens"),
            (std::vector<std::string>{"bday.asc"}));
  EXPECT_EQ(ReadFile(dir.path() + "/screens/bday.asc"), "my own art\r\n");
}

TEST(ScreensProgramTest, BadArgumentsGiveTheReasonAndWhereHelpIs) {
  TempDir dir;
  // Covers no arguments, too few, one too many, a code with a slash, a space or '..', an empty
  // title, a 41-character title, a title with a UTF-8 é, two colours or a 16 among them, an
  // unknown option and an empty output directory.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"BDAY"},
      {"BDAY", "Birthday", "screens", "extra"},
      {"B/DAY", "Birthday"},
      {"BD AY", "Birthday"},
      {"..", "Birthday"},
      {"BDAY", ""},
      {"BDAY", std::string(41, 'x')},
      {"BDAY", "Caf\xC3\xA9"},
      {"--colours", "1,2", "BDAY", "Birthday"},
      {"--colours", "1,2,16", "BDAY", "Birthday"},
      {"--bogus", "BDAY", "Birthday"},
      {"BDAY", "Birthday", ""},
  };
  for (const auto& arguments : cases) {
    RunResult result = RunScreens(dir.path(), arguments);
    EXPECT_EQ(result.exit_status, 64) << result.output;
    EXPECT_EQ(result.output.rfind("feastel-screens: ", 0), 0u) << result.output;
    // The first newline must be the one before the help pointer, so the reason takes exactly one
    // line.
    EXPECT_EQ(result.output.find('\n'),
              result.output.find("\nTry 'feastel-screens --help' for the "
                                 "usage.\n"))
        << result.output;
    EXPECT_TRUE(result.output.ends_with("usage.\n")) << result.output;
  }
  // No refused case may leave any file or directory behind.
  EXPECT_TRUE(ListDirectory(dir.path()).empty());
}

TEST(ScreensProgramTest, HelpAndVersion) {
  TempDir dir;
  RunResult help = RunScreens(dir.path(), {"--help"});
  EXPECT_EQ(help.exit_status, 0);
  // Help must begin with the usage line naming the program. Version prints the name and
  // FEASTEL_VERSION exactly, and neither call writes a file.
  EXPECT_EQ(help.output.rfind("Usage: feastel-screens ", 0), 0u) << help.output;
  RunResult version = RunScreens(dir.path(), {"--version"});
  EXPECT_EQ(version.output, "feastel-screens " FEASTEL_VERSION "\n");
  EXPECT_TRUE(ListDirectory(dir.path()).empty());
}

}  // namespace
}  // namespace feastel::testing
