// Tests for the run as a whole on the screen model: the order of decisions
// and how a failed run looks and ends.
#include "run/run_sequence.h"

#include <gtest/gtest.h>

#include "platform/screen_model.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::ListDirectory;
using testing::TempDir;
using testing::WriteFile;

struct Fixture {
  explicit Fixture(LocalDate date) : clock(date, 45000), here(dir.path()) {}
  int Run() {
    Platform platform{screen, clock, random, files};
    return RunSequence(platform);
  }
  TempDir dir;
  ScreenModel screen;
  testing::FixedClock clock;
  testing::ScriptedRandom random{{0.0, 0.0}};
  PosixFiles files;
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

TEST(RunSequenceTest, OperatorHolidayWinsOverTheCalendar) {
  Config config;
  config.user_holidays[4] = {"MINE", "12-25"};
  config.user_holidays[7] = {"LATER", "12-25"};
  DateParts christmas = MakeDateParts({2026, 12, 25});
  EXPECT_EQ(DecideDay(config, christmas), DayOutcome(HolidayToday{"MINE", ""}));
  EXPECT_EQ(DecideDay(Config{}, christmas),
            DayOutcome(HolidayToday{"XMAS", ""}));
}

}  // namespace
}  // namespace feastel
