// Whole countdown days through the run sequence (December 2026 in UTC):
// the status screen, the colour of "Done!", a failure after the ANSI file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/common_finish.h"
#include "output/countdown_writer.h"
#include "platform/screen_model.h"
#include "run/run_sequence.h"
#include "tests/support/memory_files.h"
#include "tests/support/model_zones.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::FixedClock;
using testing::MemoryFiles;
using testing::ReadFile;
using testing::ScriptedRandom;

// It holds double quotes, so the trailer must pass through the config and the bulletins as
// written.
constexpr char kTrailer[] = "Thanks for calling, and \"Happy Holidays\"!";

std::string Fixture(const std::string& name) {
  return ReadFile(std::string(FEASTEL_SOURCE_DIR) + "/tests/golden/countdown/" +
                  name);
}

// One run on a board of its own in memory, on a December day of 2026.
class CountdownDay {
 public:
  // Each day has its own memory files and a clock fixed on that date in December 2026. The config
  // gives only the RIP and ASCII outputs per test, and keeps an operator holiday ANNV on 12-01.
  CountdownDay(int december_day, const std::string& rip_out,
               const std::string& ascii_out = "BULL.ASC")
      : clock_({2026, 12, december_day}) {
    files_.AddFile("FEASTEL.CFG",
                   ConfigText({"SCREENS\\", rip_out, "BULL.ANS", ascii_out,
                               kTrailer, "ANNV", "12-01"}));
  }

  // The two draws are scripted. DoesNotMoveWithTheLayout varies them to show that the console box
  // ignores them.
  int Run(double r1 = 0.5, double r2 = 0.5) {
    ScriptedRandom random({r1, r2});
    // In UTC, December 2026 counts to Christmas on every day from the 6th
    // to the 20th, the 22nd and the 23rd.
    testing::ModelTimeZone zone("UTC");
    Platform platform{screen_, clock_, random, files_, zone};
    return RunSequence(platform);
  }

  // What the run does with a countdown it did not find in the calendar.
  void RunWith(const Countdown& countdown) {
    // No draws are scripted, because the layout is built from fixed draws by LayoutFromDraws.
    ScriptedRandom random({});
    testing::ModelTimeZone zone;
    Platform platform{screen_, clock_, random, files_, zone};
    // Cleared so that only the writer's and CommonFinish's output is on the screen.
    screen_.Clear();
    // ReadConfig reads the FEASTEL.CFG that the constructor wrote.
    CountdownWriter(platform, ReadConfig(files_), LayoutFromDraws(0.5, 0.5),
                    countdown);
    CommonFinish(screen_, {});
  }

  const ScreenModel& screen() const { return screen_; }
  const MemoryFiles& files() const { return files_; }

 private:
  ScreenModel screen_;
  FixedClock clock_;
  MemoryFiles files_;
};

std::string Blanks(int n) { return std::string(n, ' '); }

// The box rows as the console shows them from column 19.
std::vector<std::string> ConsoleBox(const std::string& message) {
  // The box is 41 columns: a border, 39 inner columns and a border. The title is padded 13 + 13 +
  // 13 to fill the 39.
  const std::string bar(39, '\xCD');
  const std::string blank = "\xB3" + Blanks(39) + "\xB3";
  return {"\xD5" + bar + "\xB8",
          "\xB3" + Blanks(13) + "Feastel v4.42" + Blanks(13) + "\xB3",
          blank,
          "\xC6" + bar + "\xB5",
          blank,
          "\xB3" + message + "\xB3",
          blank,
          "\xB3" + Blanks(11) + "  Christmas Day  " + Blanks(11) + "\xB3",
          blank,
          "\xD4" + bar + "\xBE"};
}

// Checks every cell from `first` for `length` columns on one row, naming the cell that fails.
void ExpectColour(const ScreenModel& screen, int row, int first, int length,
                  Colour colour) {
  for (int column = first; column < first + length; ++column) {
    EXPECT_EQ(screen.At(row, column).colour, colour)
        << "row " << row << ", column " << column;
  }
}

// The December default rows have no countdown of one day (the day before
// each holiday is a holiday too), so the "Tomorrow is" day is handed to the
// writer directly, as the run would hand it over.
struct ScreenCase {
  // Used by PrintTo and as the test's name suffix.
  std::string name;
  int december_day;     // 0: run the writer on `countdown` directly
  Countdown countdown;  // used only without a December day
  std::string message;  // CountdownLine and MessagePad
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class CountdownScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CountdownScreenTest, ShowsTheBoxCreditProgressAndDone) {
  const ScreenCase& c = GetParam();
  // A case without a December day still needs a clock, so it takes day 2.
  CountdownDay day(c.december_day == 0 ? 2 : c.december_day, "BULL.RIP");
  if (c.december_day == 0) {
    day.RunWith(c.countdown);
  } else {
    ASSERT_EQ(day.Run(), kExitDone);
  }
  const ScreenModel& screen = day.screen();
  // Rows 1 to 3 are empty. The box takes rows 4 to 13, 18 blanks in, so it starts at column 19.
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(screen.RowText(row), "");
  std::vector<std::string> box = ConsoleBox(GetParam().message);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(screen.RowText(4 + i), Blanks(18) + box[i]) << "row " << 4 + i;
    ExpectColour(screen, 4 + i, 19, 41, Colour{15, 9});
  }
  EXPECT_EQ(screen.RowText(14),
            Blanks(22) + "Daily bulletins by Feastel v4.42");
  ExpectColour(screen, 14, 23, 32, Colour{4, 0});
  EXPECT_EQ(screen.RowText(15), Blanks(29) + "Writing Output File");
  ExpectColour(screen, 15, 30, 19, Colour{2, 0});
  EXPECT_EQ(screen.RowText(16), Blanks(36) + "Done!");
  // Nothing is printed below "Done!", and the colour is reset to {7, 0} with the cursor at the
  // start of row 17.
  for (int row = 17; row <= kConsoleRows; ++row) {
    EXPECT_EQ(screen.RowText(row), "");
  }
  EXPECT_EQ(screen.colour(), (Colour{7, 0}));
  EXPECT_EQ(screen.cursor_row(), 17);
  EXPECT_EQ(screen.cursor_column(), 1);
}

// Day 15 is 10 days before the 25th, day 16 is 9, and day 23 is 2. Each message is padded to 39
// columns, for example 6 + 28 + 5.
INSTANTIATE_TEST_SUITE_P(
    Days, CountdownScreenTest,
    ::testing::Values(
        ScreenCase{"TenDays",
                   15,
                   {},
                   "      There are only 10 days until" + Blanks(5)},
        ScreenCase{"NineDays",
                   16,
                   {},
                   "      There are only 9 days until" + Blanks(6)},
        ScreenCase{
            "TwoDays", 23, {}, "      There are only 2 days until" + Blanks(6)},
        ScreenCase{"Tomorrow",
                   0,
                   {1, CountdownLabel::kChristmas},
                   "             Tomorrow is         " + Blanks(6)}),
    [](const auto& info) { return info.param.name; });

// Opposite layout draws must leave every console row the same.
TEST(CountdownScreenTest, DoesNotMoveWithTheLayout) {
  CountdownDay left(15, "BULL.RIP");
  CountdownDay right(15, "BULL.RIP");
  left.Run(0.0, 0.0);
  right.Run(0.99, 0.5);
  for (int row = 1; row <= kConsoleRows; ++row) {
    EXPECT_EQ(left.screen().RowText(row), right.screen().RowText(row));
  }
}

struct DoneColourCase {
  std::string path;
  int december_day;
  std::string rip_out;
  Colour done;
};

void PrintTo(const DoneColourCase& c, std::ostream* os) { *os << c.path; }

class DoneColourTest : public ::testing::TestWithParam<DoneColourCase> {};

// The colour of "Done!" depends on the path the run took. The holiday on day 1 (ANNV) gives {2,
// 0}. A two-digit count with RIP on gives {7, 0}. The other cases, including RIP off as "NONE" or
// "none", give {2, 0}.
TEST_P(DoneColourTest, IsTheColourThePathLeftInForce) {
  CountdownDay day(GetParam().december_day, GetParam().rip_out);
  day.Run();
  ASSERT_EQ(day.screen().RowText(16), Blanks(36) + "Done!");
  ExpectColour(day.screen(), 16, 37, 5, GetParam().done);
  EXPECT_EQ(day.screen().colour(), (Colour{7, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DoneColourTest,
    ::testing::Values(DoneColourCase{"Holiday", 1, "BULL.RIP", {2, 0}},
                      DoneColourCase{"TwoDigitWithRip", 15, "BULL.RIP", {7, 0}},
                      DoneColourCase{"TwoDigitRipNone", 15, "NONE", {2, 0}},
                      DoneColourCase{"OneDigitWithRip", 16, "BULL.RIP", {2, 0}},
                      DoneColourCase{"OneDigitRipNone", 16, "none", {2, 0}}),
    [](const auto& info) { return info.param.path; });

TEST(CountdownDayTest, WritesTheConfiguredBulletins) {
  CountdownDay day(15, "BULL.RIP");
  ASSERT_EQ(day.Run(0.5, 0.5), kExitDone);
  // Each bulletin is compared byte for byte with its golden file.
  EXPECT_EQ(day.files().Contents("BULL.ANS"), Fixture("ten_days.ANS"));
  EXPECT_EQ(day.files().Contents("BULL.ASC"), Fixture("ten_days.ASC"));
  EXPECT_EQ(day.files().Contents("BULL.RIP"), Fixture("ten_days.RIP"));
}

TEST(CountdownDayTest, FailureOnAsciiOutTrapsBelowTheProgressLine) {
  // The ASCII output sits in a directory that does not exist, so writing it fails after BULL.ANS.
  CountdownDay day(15, "BULL.RIP", "NODIR\\BULL.ASC");
  EXPECT_EQ(day.Run(0.5, 0.5), kExitTrapped);
  EXPECT_EQ(day.files().Contents("BULL.ANS"), Fixture("ten_days.ANS"));
  // BULL.ANS stays written, and neither the ASCII nor the RIP bulletin appears.
  EXPECT_EQ(day.files().List("."),
            (std::vector<std::string>{"BULL.ANS", "FEASTEL.CFG"}));

  const ScreenModel& screen = day.screen();
  EXPECT_EQ(screen.RowText(15), Blanks(29) + "Writing Output File");
  // The error text takes rows 16 to 20 under the progress line, each in {2, 0}.
  const std::vector<std::string> message = {
      "UNDETERMINED ERROR...  Check the documentation to be sure you "
      "installed",
      "this program properly...",
      "",
      "If you cannot fix the problem yourself, call or write us.",
      "Tell us the error # was:  76",
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(screen.RowText(16 + i), message[i]) << "row " << 16 + i;
    ExpectColour(screen, 16 + i, 1, static_cast<int>(message[i].size()),
                 Colour{2, 0});
  }
  // Below the message: the file and what the system said.
  EXPECT_EQ(screen.RowText(21), "NODIR\\BULL.ASC: No such file or directory");
  // Every row below the system's message stays empty.
  for (int row = 22; row <= kConsoleRows; ++row) {
    EXPECT_EQ(screen.RowText(row), "");
  }
}

}  // namespace
}  // namespace feastel
