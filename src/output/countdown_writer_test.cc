// The countdown bulletins on disk, byte for byte against fixtures written
// from the bulletin tables, and what is (not) written when RipOut is NONE.
#include "output/countdown_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/screen_model.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FileExists;
using testing::FixedClock;
using testing::ListDirectory;
using testing::ReadFile;
using testing::ScopedChdir;
using testing::ScriptedRandom;
using testing::TempDir;
using testing::WriteFile;

std::string Fixture(const std::string& name) {
  return ReadFile(std::string(FEASTEL_SOURCE_DIR) + "/tests/golden/countdown/" +
                  name);
}

// A countdown run of the writer alone, with the real file system.
struct WriterRun {
  ScreenModel screen;
  FixedClock clock{{2026, 12, 1}};
  ScriptedRandom random{{}};
  SystemFiles files;
  Platform platform{screen, clock, random, files};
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
  TempDir dir;
  WriterRun run;
  Config config = BulletinPaths(dir / "OUT.RIP", dir / "OUT.ANS",
                                dir / "OUT.ASC", c.trailer);
  CountdownWriter(run.platform, config, LayoutFromDraws(c.r1, c.r2),
                  c.countdown);
  EXPECT_EQ(ReadFile(dir / "OUT.ANS"), Fixture(c.stem + ".ANS"));
  EXPECT_EQ(ReadFile(dir / "OUT.ASC"), Fixture(c.stem + ".ASC"));
  EXPECT_EQ(ReadFile(dir / "OUT.RIP"), Fixture(c.stem + ".RIP"));
  EXPECT_EQ(ListDirectory(dir.path()),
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
        FixtureCase{"tomorrow", {1, CountdownLabel::kNewYears}, 0.2, 0.3, ""}),
    [](const auto& info) { return info.param.stem; });

TEST(CountdownWriterTest, ReplacesAnOldBulletin) {
  TempDir dir;
  WriteFile(dir / "OUT.ANS", std::string(5000, 'x'));
  WriterRun run;
  CountdownWriter(run.platform,
                  BulletinPaths("NONE", dir / "OUT.ANS", dir / "OUT.ASC",
                                "Thanks for calling, and \"Happy Holidays\"!"),
                  LayoutFromDraws(0.5, 0.5), {10, CountdownLabel::kChristmas});
  EXPECT_EQ(ReadFile(dir / "OUT.ANS"), Fixture("ten_days.ANS"));
}

class RipSwitchedOffTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RipSwitchedOffTest, WritesNoRipFileAndTouchesNoOldOne) {
  TempDir dir;
  ScopedChdir in_dir(dir.path());
  const std::string old = "an old bulletin\r\n";
  for (const char* name : {"NONE", "none", "OLD.RIP"}) WriteFile(name, old);
  WriterRun run;
  CountdownWriter(run.platform,
                  BulletinPaths(GetParam(), "OUT.ANS", "OUT.ASC", "Bye"),
                  LayoutFromDraws(0, 0), {40, CountdownLabel::kHalloween});
  // On Windows "NONE" and "none" are one and the same file.
  std::vector<std::string> expected{"NONE", "OLD.RIP", "OUT.ANS", "OUT.ASC"};
  if (!feastel::testing::OnWindows()) expected.push_back("none");
  EXPECT_EQ(ListDirectory(dir.path()), expected);
  for (const char* name : {"NONE", "none", "OLD.RIP"}) {
    EXPECT_EQ(ReadFile(name), old) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(AnyCase, RipSwitchedOffTest,
                         ::testing::Values("none", "None", "NONE", "nOnE"));

TEST(CountdownWriterTest, RipOutWithBlanksAroundNoneIsAPath) {
  TempDir dir;
  ScopedChdir in_dir(dir.path());
  WriterRun run;
  CountdownWriter(run.platform,
                  BulletinPaths(" NONE", "OUT.ANS", "OUT.ASC", ""),
                  LayoutFromDraws(0.2, 0.3), {1, CountdownLabel::kNewYears});
  ASSERT_TRUE(FileExists(" NONE"));
  EXPECT_EQ(ReadFile(" NONE"), Fixture("tomorrow.RIP"));
}

TEST(CountdownWriterTest, FailureOnAsciiOutKeepsTheFinishedAnsiBulletin) {
  TempDir dir;
  WriterRun run;
  Config config =
      BulletinPaths(dir / "OUT.RIP", dir / "OUT.ANS", dir / "missing/OUT.ASC",
                    "Thanks for calling, and \"Happy Holidays\"!");
  try {
    CountdownWriter(run.platform, config, LayoutFromDraws(0.5, 0.5),
                    {10, CountdownLabel::kChristmas});
    FAIL() << "expected a RunFailure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPathNotFound);
  }
  EXPECT_EQ(ReadFile(dir / "OUT.ANS"), Fixture("ten_days.ANS"));
  EXPECT_EQ(ListDirectory(dir.path()), std::vector<std::string>{"OUT.ANS"});
}

}  // namespace
}  // namespace feastel
