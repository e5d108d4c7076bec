// The built feastel on a dated countdown day, its three bulletins compared
// byte for byte with the golden files, on Linux and on Windows alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::ReadFile;
using testing::RunFeastel;
using testing::TempDir;
using testing::WriteFile;

std::string Golden(const std::string& name) {
  return ReadFile(std::string(FEASTEL_SOURCE_DIR) + "/tests/golden/countdown/" +
                  name);
}

// December 15 counts ten days to Christmas. The time of day seeds the
// layout; at 12:00:12 both draws give the golden files' layout.
TEST(GoldenRunTest, TenDaysToChristmasEqualsTheGoldenBulletins) {
  std::vector<std::string> environment =
      testing::FakeTimeEnvironment("2026-12-15 12:00:12");
  if (environment.empty()) GTEST_SKIP() << testing::NoFakeTimeReason();
  // In UTC, so that the time of day is 12:00:12 whether the date is set in
  // local time (libfaketime on Linux) or in UTC (under Wine).
  environment.push_back("TZ=UTC0");
  TempDir dir;
  testing::MakeDirectory(dir / "SCREENS");
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"SCREENS\\", "BULL.RIP", "BULL.ANS", "BULL.ASC",
                        "Thanks for calling, and \"Happy Holidays\"!"}));
  testing::RunResult run = RunFeastel(dir.path(), environment);
  ASSERT_EQ(run.exit_status, 0) << run.output;
  EXPECT_EQ(ReadFile(dir / "BULL.ANS"), Golden("ten_days.ANS"));
  EXPECT_EQ(ReadFile(dir / "BULL.ASC"), Golden("ten_days.ASC"));
  EXPECT_EQ(ReadFile(dir / "BULL.RIP"), Golden("ten_days.RIP"));
}

}  // namespace
}  // namespace feastel
