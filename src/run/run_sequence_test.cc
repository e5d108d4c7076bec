// Tests for the run as a whole on the screen model: the order of decisions
// and how a failed run looks and ends.
#include "run/run_sequence.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/screen_model.h"
#include "tests/support/failing_files.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::ListDirectory;
using testing::TempDir;
using testing::WriteFile;

struct Fixture {
  explicit Fixture(LocalDate date) : clock(date, 45000), here(dir.path()) {}
  int Run() { return RunWith(files); }
  int RunWith(Files& with) {
    Platform platform{screen, clock, random, with};
    return RunSequence(platform);
  }
  TempDir dir;
  ScreenModel screen;
  testing::FixedClock clock;
  testing::ScriptedRandom random{{0.0, 0.0}};
  SystemFiles files;
  testing::ScopedChdir here;
};

TEST(RunSequenceTest, MissingConfigurationShowsTheMessageAndWritesNothing) {
  Fixture run({2026, 12, 12});
  run.screen.SetCursor(10, 10);
  run.screen.Print("left from before");
  EXPECT_EQ(run.Run(), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(1), "Could not find FEASTEL.CFG");
  EXPECT_EQ(run.screen.RowText(10), "");
  EXPECT_EQ(run.screen.cursor_row(), 7);
  EXPECT_TRUE(ListDirectory(run.dir.path()).empty());
}

TEST(RunSequenceTest, ShortConfigurationShowsItsMessage) {
  Fixture run({2026, 12, 12});
  std::string thirty_lines = ConfigText({"s", "r", "a", "t"});
  thirty_lines.resize(thirty_lines.size() - 2);
  thirty_lines.resize(thirty_lines.rfind("\r\n") + 2);
  WriteFile(run.dir / "FEASTEL.CFG", thirty_lines);
  EXPECT_EQ(run.Run(), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(4), "version of Feastel.");
  EXPECT_EQ(run.screen.cursor_row(), 8);
}

// The disk fills up while the plain-text bulletin is written: the ANSI one
// is new and complete, the plain-text and RIP ones are as they were.
TEST(RunSequenceTest, DiskFullDuringThePlainTextBulletin) {
  Fixture run({2026, 12, 15});
  feastel::testing::MakeDirectory((run.dir / "out").c_str());
  for (const char* name : {"out/D.ANS", "out/D.ASC", "out/D.RIP"}) {
    WriteFile(run.dir / name, "old");
  }
  WriteFile(run.dir / "FEASTEL.CFG",
            ConfigText({"s", "out\\D.RIP", "out\\D.ANS", "out\\D.ASC", "t"}));
  testing::FailingFiles failing(run.files, "out\\D.ASC");
  EXPECT_EQ(run.RunWith(failing), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(15).substr(29), "Writing Output File");
  EXPECT_EQ(run.screen.RowText(20), "Tell us the error # was:  61");
  EXPECT_EQ(run.screen.At(16, 1).colour, (Colour{2, 0}));
  EXPECT_NE(testing::ReadFile(run.dir / "out/D.ANS"), "old");
  EXPECT_EQ(testing::ReadFile(run.dir / "out/D.ANS").substr(0, 4), "\x1b[40");
  EXPECT_EQ(testing::ReadFile(run.dir / "out/D.ASC"), "old");
  EXPECT_EQ(testing::ReadFile(run.dir / "out/D.RIP"), "old");
  EXPECT_EQ(ListDirectory(run.dir / "out"),
            (std::vector<std::string>{"D.ANS", "D.ASC", "D.RIP"}));
}

}  // namespace
}  // namespace feastel
