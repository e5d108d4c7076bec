// The built feastel on a holiday, with the date set from outside by
// libfaketime, and a check that the executable cannot start a process.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Each test starts at 1995-12-25 noon with a board holding four screen codes in all three forms.
class HolidayExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment_ = FakeTimeEnvironment("1995-12-25 12:00:00");
    // Skipping in SetUp also skips the test body, so no test runs without fake time.
    if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
    MakeBoardDirectories(dir_.path());
    for (const char* code : {"XMAS", "MINE", "KING", "FULL"}) {
      std::string base = dir_ / "screens/" + code;
      // An ANS screen is a colour escape, the code and CRLF, then byte 0x1A and a SAUCE record
      // padded with 121 spaces. The bulletin checks below expect nothing from 0x1A onward.
      WriteFile(base + ".ANS", std::string("\x1B[1;32m") + code + "\r\n\x1A" +
                                   "SAUCE00" + std::string(121, ' '));
      WriteFile(base + ".ASC", std::string(code) + "\r\n");
      WriteFile(base + ".RIP", std::string("!|") + code + "|#\r\n");
    }
  }

  void WriteConfig(const std::string& user_code, const std::string& user_date) {
    WriteFile(
        dir_ / "FEASTEL.CFG",
        ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                    "bulletins\\DAILY.ASC", "Happy holidays, from the sysop!",
                    user_code, user_date}));
  }

  TempDir dir_;
  std::vector<std::string> environment_;
};

TEST_F(HolidayExecutableTest, ChristmasDayJoinsTheChristmasScreens) {
  WriteConfig("", "");
  RunResult result = RunFeastel(dir_.path(), environment_);
  EXPECT_EQ(result.exit_status, 0) << result.output;
  EXPECT_NE(result.output.find("Today is a Holiday!"), std::string::npos);
  EXPECT_NE(result.output.find("Done!"), std::string::npos);
  // Each bulletin is the screen's text followed by the trailer line, both CRLF-ended.
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ANS"),
            "\x1B[1;32mXMAS\r\nHappy holidays, from the sysop!\r\n");
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ASC"),
            "XMAS\r\nHappy holidays, from the sysop!\r\n");
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.RIP"),
            "!|XMAS|#\r\nHappy holidays, from the sysop!\r\n");
  // The board directory must hold nothing beyond what SetUp and WriteConfig made: no temporary
  // files and no KESTROM.DAT.
  EXPECT_EQ(ListDirectory(dir_.path()),
            (std::vector<std::string>{"FEASTEL.CFG", "bulletins", "screens"}));
}

// An empty line 1 is the board directory, never the root of the disk.
TEST_F(HolidayExecutableTest, EmptyScreenDirectoryIsTheBoardDirectory) {
  // The XMAS screen is placed beside FEASTEL.CFG itself, with no screens subdirectory in the path.
  WriteFile(dir_ / "XMAS.ASC", "XMAS beside FEASTEL.CFG\r\n");
  WriteFile(dir_ / "FEASTEL.CFG",
            ConfigText({"", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Happy holidays!"}));
  RunResult result = RunFeastel(dir_.path(), environment_);
  EXPECT_EQ(result.exit_status, 2) << result.output;  // no XMAS.ANS there
  EXPECT_NE(result.output.find("Missing screen XMAS.ANS"), std::string::npos)
      << result.output;
  // The ASC bulletin is still built from the board-directory screen, even though the ANS one is
  // missing.
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ASC"),
            "XMAS beside FEASTEL.CFG\r\nHappy holidays!\r\n");
}

// A code naming a Windows device is never opened as a screen, on any system.
TEST_F(HolidayExecutableTest, ACodeNamingADeviceIsAProblemNotAScreen) {
  // With the user code "nul" dated 12-25, DAILY.ASC holds only the trailer, with no screen text
  // read.
  WriteConfig("nul", "12-25");
  RunResult result = RunFeastel(dir_.path(), environment_);
  EXPECT_EQ(result.exit_status, 2) << result.output;
  EXPECT_NE(result.output.find("Screen screens\\nul.ASC not read: its code "
                               "names the Windows device NUL"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ASC"),
            "Happy holidays, from the sysop!\r\n");
}

// A code of 4,000 bytes: its problem lines show its start and its end.
TEST_F(HolidayExecutableTest, ALongCodeIsShortenedInItsProblemLines) {
  // The code is 4,003 bytes. With "screens\" (8) before it and ".ASC" (4) after, the reported name
  // is 4,015 bytes.
  WriteConfig(std::string(4000, 'L') + "END", "12-25");
  RunResult result = RunFeastel(dir_.path(), environment_);
  // On Linux the screens are missing and the bulletins hold the trailer
  // alone (2); Windows cannot even look such a name up, so no screen is read
  // and every bulletin keeps its old contents (1).
  EXPECT_EQ(result.exit_status, OnWindows() ? 1 : 2)
      << result.output.substr(0, 2000);
  // The whole output stays under 5,000 bytes, although the name alone is over 4,000.
  EXPECT_LT(result.output.size(), 5000u) << result.output.substr(0, 2000);
  EXPECT_NE(result.output.find("LLL... (4015 bytes) ...LLL"), std::string::npos)
      << result.output.substr(0, 2000);
  EXPECT_NE(result.output.find("LLLEND.ASC"), std::string::npos)
      << result.output.substr(0, 2000);
}

// January 16, 1995 carries two codes: each screen is followed by the trailer.
TEST_F(HolidayExecutableTest, TwoCodeDayJoinsBothScreens) {
  WriteConfig("", "");
  // The environment is replaced after SetUp, so this run's date is January 16 instead of
  // Christmas.
  environment_ = FakeTimeEnvironment("1995-01-16 00:00:30");
  RunResult result = RunFeastel(dir_.path(), environment_);
  EXPECT_EQ(result.exit_status, 0) << result.output;
  const std::string trailer = "Happy holidays, from the sysop!\r\n";
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ANS"),
            "\x1B[1;32mKING\r\n" + trailer + "\x1B[1;32mFULL\r\n" + trailer);
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ASC"),
            "KING\r\n" + trailer + "FULL\r\n" + trailer);
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.RIP"),
            "!|KING|#\r\n" + trailer + "!|FULL|#\r\n" + trailer);
}

TEST_F(HolidayExecutableTest, MissingScreenIsReportedWithStatusTwo) {
  WriteConfig("MINE", "12-25");
  // Only MINE.ASC is removed, so the ANS and RIP forms of MINE remain.
  feastel::testing::RemoveFile((dir_ / "screens/MINE.ASC").c_str());
  RunResult result = RunFeastel(dir_.path(), environment_);
  EXPECT_EQ(result.exit_status, 2) << result.output;
  // The missing-screen line comes right after Done!.
  EXPECT_NE(result.output.find("Done!\nMissing screen screens\\MINE.ASC\n"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ASC"),
            "Happy holidays, from the sysop!\r\n");
  // The ANS bulletin still gets the MINE screen, while the ASC bulletin above holds only the
  // trailer.
  EXPECT_EQ(ReadFile(dir_ / "bulletins/DAILY.ANS"),
            "\x1B[1;32mMINE\r\nHappy holidays, from the sysop!\r\n");
}

// Names of the functions the executable takes from shared libraries.
std::optional<std::set<std::string>> ImportedFunctions() {
  // nm's error output is discarded, so a missing nm or unreadable binary gives an empty listing.
  std::string listing = CommandOutput(std::string("nm -D --undefined-only '") +
                                      FEASTEL_BINARY + "' 2>/dev/null");
  std::set<std::string> names;
  std::size_t start = 0;
  // Only newline-ended lines are taken; a final line without a newline is dropped.
  for (std::size_t end; (end = listing.find('\n', start)) != std::string::npos;
       start = end + 1) {
    std::string line = listing.substr(start, end - start);
    // The symbol is the last space-separated field of the line.
    std::string name = line.substr(line.find_last_of(' ') + 1);
    // Any version suffix after @ is cut off, so a versioned symbol compares under its plain name.
    names.insert(name.substr(0, name.find('@')));
  }
  // An empty set is returned as nullopt, so the test skips instead of passing on nothing.
  if (names.empty()) return std::nullopt;
  return names;
}

TEST(HolidayExecutableImportsTest, NoFunctionThatStartsAProcess) {
  std::optional<std::set<std::string>> imported = ImportedFunctions();
  if (OnWindows())
    GTEST_SKIP() << "checked for feastel.exe by tests/windows_imports_test.sh";
  if (!imported) GTEST_SKIP() << "nm cannot list the executable's imports";
  // None of these process-starting functions may be imported; syscall is listed too, since it
  // could reach them indirectly.
  for (const char* name :
       {"system", "popen", "fork", "vfork", "_Fork", "clone", "clone3", "execl",
        "execle", "execlp", "execv", "execve", "execvp", "execvpe", "fexecve",
        "posix_spawn", "posix_spawnp", "wordexp", "syscall"}) {
    EXPECT_EQ(imported->count(name), 0u) << name;
  }
}

}  // namespace
}  // namespace feastel::testing
