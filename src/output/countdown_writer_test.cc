// The countdown bulletins, byte for byte against fixtures written from the
// bulletin tables, and what is (not) written when RipOut is NONE.
#include "output/countdown_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/screen_model.h"
#include "tests/support/memory_files.h"
#include "tests/support/model_zones.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FixedClock;
using testing::ReadFile;
using testing::ScriptedRandom;

std::string Fixture(const std::string& name) {
  return ReadFile(std::string(FEASTEL_SOURCE_DIR) + "/tests/golden/countdown/" +
                  name);
}

// A countdown run of the writer alone, on an in-memory file system.
struct WriterRun {
  ScreenModel screen;
  FixedClock clock{{2026, 12, 1}};
  ScriptedRandom random{{}};
  testing::MemoryFiles files;
  testing::ModelTimeZone zone;
  Platform platform{screen, clock, random, files, zone};
};

Config BulletinPaths(const std::string& rip, const std::string& ansi,
                     const std::string& ascii, const std::string& trailer) {
  Config config;
  config.rip_out = rip;
  config.ansi_out = ansi;
  config.ascii_out = ascii;
  config.trailer_line = trailer;
  return config;
}

struct FixtureCase {
  std::string stem;
  Countdown countdown;
  double r1;  // picks the line feeds above the box
  double r2;  // picks the box column
  std::string trailer;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.stem; }

class CountdownFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(CountdownFixtureTest, WritesTheThreeFormsByteForByte) {
  const FixtureCase& c = GetParam();
  WriterRun run;
  Config config = BulletinPaths("OUT.RIP", "OUT.ANS", "OUT.ASC", c.trailer);
  CountdownWriter(run.platform, config, LayoutFromDraws(c.r1, c.r2),
                  c.countdown);
  EXPECT_EQ(run.files.Contents("OUT.ANS"), Fixture(c.stem + ".ANS"));
  EXPECT_EQ(run.files.Contents("OUT.ASC"), Fixture(c.stem + ".ASC"));
  EXPECT_EQ(run.files.Contents("OUT.RIP"), Fixture(c.stem + ".RIP"));
  EXPECT_EQ(run.files.List("."),
            (std::vector<std::string>{"OUT.ANS", "OUT.ASC", "OUT.RIP"}));
}

// Two digits at column 18 under four line feeds, with a trailer line of
// commas and quotes; one digit at column 16 under one line feed; the
// "Tomorrow is" day at column 17 under two, with an empty trailer line.
INSTANTIATE_TEST_SUITE_P(
    Days, CountdownFixtureTest,
    ::testing::Values(
        FixtureCase{"ten_days",
                    {10, CountdownLabel::kChristmas},
                    0.5,
                    0.5,
                    "Thanks for calling, and \"Happy Holidays\"!"},
        FixtureCase{"nine_days",
                    {9, CountdownLabel::kStPatricks},
                    0.0,
                    0.0,
                    "Thanks for calling, and enjoy the holidays!"},
        FixtureCase{"tomorrow", {1, CountdownLabel::kNewYears}, 0.2, 0.3, ""},
        // The board's own names, centred in the 17 columns by hand: the odd
        // blank on the right, and one that fills the row.
        FixtureCase{"own_picnic",
                    {10, CountdownLabel::kChristmas, "     Picnic      "},
                    0.5,
                    0.5,
                    "Thanks for calling, and \"Happy Holidays\"!"},
        FixtureCase{"own_birthday",
                    {10, CountdownLabel::kChristmas, "our 30th birthday"},
                    0.5,
                    0.5,
                    "Thanks for calling, and \"Happy Holidays\"!"}),
    [](const auto& info) { return info.param.stem; });

TEST(CountdownWriterTest, ReplacesAnOldBulletin) {
  WriterRun run;
  run.files.AddFile("OUT.ANS", std::string(5000, 'x'));
  CountdownWriter(run.platform,
                  BulletinPaths("NONE", "OUT.ANS", "OUT.ASC",
                                "Thanks for calling, and \"Happy Holidays\"!"),
                  LayoutFromDraws(0.5, 0.5), {10, CountdownLabel::kChristmas});
  EXPECT_EQ(run.files.Contents("OUT.ANS"), Fixture("ten_days.ANS"));
}

class RipSwitchedOffTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RipSwitchedOffTest, WritesNoRipFileAndTouchesNoOldOne) {
  WriterRun run;
  const std::string old = "an old bulletin\r\n";
  for (const char* name : {"NONE", "none", "OLD.RIP"}) {
    run.files.AddFile(name, old);
  }
  CountdownWriter(run.platform,
                  BulletinPaths(GetParam(), "OUT.ANS", "OUT.ASC", "Bye"),
                  LayoutFromDraws(0, 0), {40, CountdownLabel::kHalloween});
  EXPECT_EQ(run.files.List("."),
            (std::vector<std::string>{"NONE", "OLD.RIP", "OUT.ANS", "OUT.ASC",
                                      "none"}));
  for (const char* name : {"NONE", "none", "OLD.RIP"}) {
    EXPECT_EQ(run.files.Contents(name), old) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(AnyCase, RipSwitchedOffTest,
                         ::testing::Values("none", "None", "NONE", "nOnE"));

TEST(CountdownWriterTest, RipOutWithBlanksAroundNoneIsAPath) {
  WriterRun run;
  CountdownWriter(run.platform,
                  BulletinPaths(" NONE", "OUT.ANS", "OUT.ASC", ""),
                  LayoutFromDraws(0.2, 0.3), {1, CountdownLabel::kNewYears});
  EXPECT_EQ(run.files.Contents(" NONE"), Fixture("tomorrow.RIP"));
}

TEST(CountdownWriterTest, FailureOnAsciiOutKeepsTheFinishedAnsiBulletin) {
  WriterRun run;
  Config config = BulletinPaths("OUT.RIP", "OUT.ANS", "missing/OUT.ASC",
                                "Thanks for calling, and \"Happy Holidays\"!");
  try {
    CountdownWriter(run.platform, config, LayoutFromDraws(0.5, 0.5),
                    {10, CountdownLabel::kChristmas});
    FAIL() << "expected a RunFailure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPathNotFound);
  }
  EXPECT_EQ(run.files.Contents("OUT.ANS"), Fixture("ten_days.ANS"));
  EXPECT_EQ(run.files.List("."), std::vector<std::string>{"OUT.ANS"});
}

}  // namespace
}  // namespace feastel
