// Tests for the run as a whole on the screen model: the order of decisions
// and how a failed run looks and ends.
#include "run/run_sequence.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/screen_model.h"
#include "tests/support/faulty_files.h"
#include "tests/support/memory_files.h"
#include "tests/support/model_zones.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::FaultyFiles;
using testing::FileOp;

struct Fixture {
  explicit Fixture(LocalDate date) : clock(date, 45000) {}
  int Run() { return RunWith(files); }
  int RunWith(Files& with) {
    testing::ModelTimeZone zone;
    Platform platform{screen, clock, random, with, zone};
    return RunSequence(platform);
  }
  ScreenModel screen;
  testing::FixedClock clock;
  testing::ScriptedRandom random{{0.0, 0.0}};
  testing::MemoryFiles files;
};

TEST(RunSequenceTest, MissingConfigurationShowsTheMessageAndWritesNothing) {
  Fixture run({2026, 12, 12});
  run.screen.SetCursor(10, 10);
  run.screen.Print("left from before");
  EXPECT_EQ(run.Run(), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(1), "Could not find FEASTEL.CFG");
  EXPECT_EQ(run.screen.RowText(10), "");
  // Below the message, the directory looked in and the remedy.
  EXPECT_EQ(run.screen.RowText(7).rfind("No FEASTEL.CFG in ", 0), 0u)
      << run.screen.RowText(7);
  EXPECT_EQ(run.screen.RowText(8),
            "Start feastel in the board's directory, where FEASTEL.CFG is.");
  EXPECT_EQ(run.screen.cursor_row(), 9);
  EXPECT_TRUE(run.files.Created().empty());
  EXPECT_TRUE(run.files.List(".").empty());
}

TEST(RunSequenceTest, ShortConfigurationShowsItsMessage) {
  Fixture run({2026, 12, 12});
  std::string thirty_lines = ConfigText({"s", "r", "a", "t"});
  thirty_lines.resize(thirty_lines.size() - 2);
  thirty_lines.resize(thirty_lines.rfind("\r\n") + 2);
  run.files.AddFile("FEASTEL.CFG", thirty_lines);
  EXPECT_EQ(run.Run(), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(4), "version of Feastel.");
  EXPECT_EQ(run.screen.RowText(8), "FEASTEL.CFG has 30 lines; 31 are needed.");
  EXPECT_EQ(run.screen.cursor_row(), 10);
}

// A file system that runs out of memory when the configuration is opened.
class ExhaustedFiles : public testing::MemoryFiles {
 public:
  std::unique_ptr<InputFile> OpenForReading(const std::string&) override {
    throw std::bad_alloc();
  }
};

TEST(RunSequenceTest, AFaultOfTheProgramItselfIsTrappedAsError51) {
  Fixture run({2026, 12, 12});
  ExhaustedFiles exhausted;
  EXPECT_EQ(run.RunWith(exhausted), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(1),
            "UNDETERMINED ERROR...  Check the documentation to be sure you "
            "installed");
  EXPECT_EQ(run.screen.RowText(5), "Tell us the error # was:  51");
  EXPECT_TRUE(exhausted.Created().empty());
}

// The disk fills up while the plain-text bulletin is written: the ANSI one
// is new and complete, the plain-text and RIP ones are as they were.
TEST(RunSequenceTest, DiskFullDuringThePlainTextBulletin) {
  Fixture run({2026, 12, 15});
  for (const char* name : {"out/D.ANS", "out/D.ASC", "out/D.RIP"}) {
    run.files.AddFile(name, "old");
  }
  run.files.AddFile("FEASTEL.CFG", ConfigText({"s", "out\\D.RIP", "out\\D.ANS",
                                               "out\\D.ASC", "t"}));
  FaultyFiles failing(run.files);
  failing.FailOn(FileOp::kCommit, "out\\D.ASC", kDiskFull);
  EXPECT_EQ(run.RunWith(failing), kExitTrapped);
  EXPECT_EQ(run.screen.RowText(15).substr(29), "Writing Output File");
  EXPECT_EQ(run.screen.RowText(20), "Tell us the error # was:  61");
  EXPECT_EQ(run.screen.At(16, 1).colour, (Colour{2, 0}));
  EXPECT_EQ(run.files.Contents("out/D.ANS").substr(0, 4), "\x1b[40");
  EXPECT_EQ(run.files.Contents("out/D.ASC"), "old");
  EXPECT_EQ(run.files.Contents("out/D.RIP"), "old");
  EXPECT_EQ(run.files.List("out"),
            (std::vector<std::string>{"D.ANS", "D.ASC", "D.RIP"}));
}

}  // namespace
}  // namespace feastel
