// Runs the built feastel-preview on copies of the example board: the
// outcome it tells for a date, the year's missing screens, its arguments,
// and its promise to write nothing outside the directory it is given.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Runs feastel-preview with board-relative paths resolving under `directory`, adding nothing to
// the environment; the third RunOptions field is where standard output goes, empty here and
// /dev/full in UnwritableStandardOutputEndsWithTwo.
RunResult RunPreview(const std::string& directory,
                     const std::vector<std::string>& arguments) {
  return RunProgram(FEASTEL_PREVIEW_BINARY, directory,
                    RunOptions{{}, arguments, "", -1});
}

class PreviewRunTest : public ::testing::Test {
 protected:
  // root_ is declared before board_ and outdir_, so it already exists when they are built from it.
  // board_ gets a fresh copy of the example board, while outdir_ is only a path that the preview
  // must create, or must never create.
  PreviewRunTest() : board_(root_ / "board"), outdir_(root_ / "preview") {
    CopyExampleBoard(board_);
  }

  TempDir root_;
  std::string board_;
  std::string outdir_;
};

TEST_F(PreviewRunTest, TellsTheOutcomeOfADate) {
  struct Case {
    const char* date;
    const char* line;
  };
  // Each expected line is the whole output, newline included, so the preview may print nothing but
  // the outcome line for a date.
  const Case cases[] = {
      {"2026-12-12", "2026-12-12  countdown 13 days to Christmas Day\n"},
      {"2026-12-24", "2026-12-24  holiday XMEV\n"},  // FULL is on the 23rd
      {"2026-09-15", "2026-09-15  holiday ANNV\n"},  // FEASTEL.CFG pair 1
      {"1999-03-02", "1999-03-02  holiday BDAY\n"},  // FEASTEL.CFG pair 2
  };
  for (const Case& c : cases) {
    RunResult result = RunPreview(board_, {c.date});
    EXPECT_EQ(result.exit_status, 0) << c.date;
    EXPECT_EQ(result.output, c.line);
  }
}

TEST_F(PreviewRunTest, WritesNothingOutsideOutdir) {
  auto before = TreeSnapshot(board_);
  // All three dates share one OUTDIR, so a run may overwrite the last run's bulletins but may add
  // no other name.
  for (const char* date : {"2026-12-12", "2026-12-24", "2026-09-15"}) {
    RunResult result = RunPreview(board_, {date, outdir_});
    EXPECT_EQ(result.exit_status, 0) << date << ": " << result.output;
    for (const std::string& name : ListDirectory(outdir_)) {
      EXPECT_TRUE(name == "DAILY.ANS" || name == "DAILY.ASC" ||
                  name == "DAILY.RIP")
          << date << ": " << name;
    }
  }
  // Neither the board nor the directory holding it may change: the only new entry beside board is
  // the preview's OUTDIR.
  EXPECT_EQ(TreeSnapshot(board_), before);
  EXPECT_EQ(ListDirectory(root_.path()),
            (std::vector<std::string>{"board", "preview"}));
}

// Needs the bulletin writers of a real run: the countdown box and the
// holiday join.
TEST_F(PreviewRunTest, WritesTheDaysBulletinsIntoOutdir) {
  for (const char* date : {"2026-12-12", "2026-12-24", "2026-09-15"}) {
    // Emptied before each date, so the listing below shows only what that run wrote.
    std::filesystem::remove_all(outdir_);
    RunResult result = RunPreview(board_, {date, outdir_});
    EXPECT_EQ(result.exit_status, 0) << date << ": " << result.output;
    ASSERT_EQ(ListDirectory(outdir_),
              (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}))
        << date;
    for (const std::string& name : ListDirectory(outdir_)) {
      // The trailer, with its CRLF ending, must appear in all three forms.
      EXPECT_NE(ReadFile(outdir_ + "/" + name)
                    .find("Thanks for calling, and enjoy the holidays!\r\n"),
                std::string::npos)
          << date << ": " << name;
    }
  }
}

// OUTDIR is made with its missing parents, given either way round.
TEST_F(PreviewRunTest, MakesOutdirWithItsParents) {
  for (const std::string& outdir :
       {outdir_ + "/a/b", std::string("relative/c/d")}) {
    SCOPED_TRACE(outdir);
    RunResult result = RunPreview(board_, {"2026-12-24", outdir});
    EXPECT_EQ(result.exit_status, 0) << result.output;
    // A relative OUTDIR is taken from the preview's working directory, which RunPreview sets to
    // board_, so relative/c/d is looked for under the board.
    const std::string made = std::filesystem::path(outdir).is_absolute()
                                 ? outdir
                                 : board_ + "/" + outdir;
    EXPECT_EQ(ListDirectory(made), (std::vector<std::string>{
                                       "DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  }
}

TEST_F(PreviewRunTest, YearListsTheScreensStillToDraw) {
  // With BDAY.RIP gone, the year listing still shows the date. It ends with exit status 2 and
  // names the missing file with the first date it is needed, here Monday 2026-03-02.
  std::filesystem::remove(board_ + "/screens/BDAY.RIP");
  RunResult result = RunPreview(board_, {"--year", "2026"});
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.output.find("\n2026-03-02  holiday BDAY  (Monday)\n"),
            std::string::npos);
  EXPECT_NE(result.output.find("\nMissing holiday screens for 2026:\n"
                               "  screens/BDAY.RIP  (first needed "
                               "2026-03-02)\n"),
            std::string::npos)
      << result.output;
}

TEST_F(PreviewRunTest, ExampleBoardHasEveryScreenItsYearsNeed) {
  // Each of these years must find all its screens in the example board and exit 0.
  for (const char* year : {"1995", "2000", "2026"}) {
    RunResult result = RunPreview(board_, {"--year", year});
    EXPECT_EQ(result.exit_status, 0) << year;
    EXPECT_NE(
        result.output.find(std::string("No holiday screens missing for ") +
                           year + ".\n"),
        std::string::npos)
        << result.output;
  }
}

TEST_F(PreviewRunTest, RefusesBadArgumentsAndTouchesNothing) {
  // Covers no argument, an impossible date, a date in the wrong order, --year with no year or a
  // two-digit one, one argument too many, an unknown option and an empty OUTDIR; each must exit
  // 64.
  const std::vector<std::vector<std::string>> cases = {
      {},          {"2026-02-30"},     {"12-24-2026"},
      {"--year"},  {"--year", "26"},   {"2026-12-24", outdir_, "extra"},
      {"--bogus"}, {"2026-12-24", ""},
  };
  auto before = TreeSnapshot(board_);
  for (const auto& arguments : cases) {
    RunResult result = RunPreview(board_, arguments);
    EXPECT_EQ(result.exit_status, 64) << result.output;
    // rfind from position 0 can only match at the start, so this checks that the output begins
    // with the program's name.
    EXPECT_EQ(result.output.rfind("feastel-preview: ", 0), 0u) << result.output;
    // The reason on one line, where help is on the next, nothing more.
    EXPECT_EQ(result.output.find('\n'),
              result.output.find("\nTry 'feastel-preview --help' for the "
                                 "usage.\n"))
        << result.output;
    // With the check above, the output is exactly two lines: the reason, then the pointer to
    // --help.
    EXPECT_TRUE(result.output.ends_with("usage.\n")) << result.output;
  }
  EXPECT_EQ(TreeSnapshot(board_), before);
  // Even the case that names outdir_ must be refused before that directory is made.
  EXPECT_FALSE(FileExists(outdir_));
}

TEST_F(PreviewRunTest, AnswersHelpAndVersionAndTouchesNothing) {
  auto before = TreeSnapshot(board_);
  RunResult help = RunPreview(board_, {"--help"});
  EXPECT_EQ(help.exit_status, 0);
  // The help must open with the usage line and carry the exit status section.
  EXPECT_EQ(help.output.rfind("Usage: feastel-preview DATE [OUTDIR]\n", 0), 0u)
      << help.output;
  EXPECT_NE(help.output.find("\nExit status: 0 done"), std::string::npos)
      << help.output;
  RunResult version = RunPreview(board_, {"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.output, "feastel-preview 4.42.0\n");
  EXPECT_EQ(TreeSnapshot(board_), before);
}

// The day's bulletins are written, but nobody saw the outcome line.
TEST_F(PreviewRunTest, UnwritableStandardOutputEndsWithTwo) {
  // With /dev/full as standard output every write to it fails, while the bulletin files still go
  // to outdir_.
  RunResult result =
      RunProgram(FEASTEL_PREVIEW_BINARY, board_,
                 RunOptions{{}, {"2026-12-24", outdir_}, "/dev/full", -1});
  EXPECT_EQ(result.exit_status, 2) << result.output;
  EXPECT_EQ(ListDirectory(outdir_),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
}

TEST_F(PreviewRunTest, WithoutConfigurationSaysSoAndExits1) {
  // root_ holds only board, so a preview started there finds no FEASTEL.CFG; canonical gives the
  // resolved path that the message names.
  RunResult result = RunPreview(root_.path(), {"2026-12-24", outdir_});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output,
            "feastel-preview: no FEASTEL.CFG in " +
                std::filesystem::canonical(root_.path()).string() +
                " (error 53)\n");
  // The missing configuration stops the run before OUTDIR is made.
  EXPECT_FALSE(FileExists(outdir_));
}

// Codes and paths from FEASTEL.CFG reach the preview's output as code page
// 437 glyphs: no escape byte of the file ever gets to a terminal.
TEST_F(PreviewRunTest, ControlBytesOfTheConfigurationAreShownAsGlyphs) {
  // The sixth line is a holiday code built from ESC and BEL bytes and the seventh is its date, so
  // 2026-12-15 makes the preview print that code.
  std::vector<std::string> lines{"screens",
                                 "bulletins\\DAILY.RIP",
                                 "bulletins\\DAILY.ANS",
                                 "bulletins\\DAILY.ASC",
                                 "Thanks!",
                                 "\x1b]2;pwned\x07\x1b[2J",
                                 "12-15"};
  WriteFile(board_ + "/FEASTEL.CFG", ConfigText(lines));
  RunResult result = RunPreview(board_, {"2026-12-15", outdir_});
  // No ESC byte may reach the output; the expected line shows ESC drawn as ← and BEL as •.
  EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("2026-12-15  holiday ←]2;pwned•←[2J\n"),
            std::string::npos)
      << result.output;
  // No screen exists for such a code, so the preview also reports it missing.
  EXPECT_NE(result.output.find("Missing screen "), std::string::npos)
      << result.output;
}

}  // namespace
}  // namespace feastel::testing
