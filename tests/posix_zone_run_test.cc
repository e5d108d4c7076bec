// The built feastel on boards without calendar rows of their own, in zones
// of both hemispheres, with and without daylight saving, on a server kept on
// UTC with the board's zone in FEASTEL.CAL, and with zones that the system
// does not know: the day is the true one in the board's zone. (Zone
// database names: the Windows C runtime knows none.)
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

struct ZoneDay {
  const char* tz;
  const char* calendar;  // FEASTEL.CAL, nullptr for none
  const char* when;      // local time in `tz` when the run starts
  const char* outcome;   // the summary's outcome line
  int status;
  const char* problem;  // a problem line, nullptr for none
};

TEST(ZoneRunTest, TheTrueDayInTheBoardsZone) {
  if (FakeTimeEnvironment("2026-01-01 00:00:00").empty()) {
    GTEST_SKIP() << NoFakeTimeReason();
  }
  if (!FileExists("/usr/share/zoneinfo/Australia/Sydney")) {
    GTEST_SKIP() << "no tzdata";
  }
  const ZoneDay days[] = {
      {"Australia/Sydney", nullptr, "2026-03-21 00:01:00",
       "2026-03-21  holiday AUTU", 0, nullptr},
      {"Australia/Sydney", nullptr, "2026-09-23 00:01:00",
       "2026-09-23  holiday SPRI", 0, nullptr},
      {"Australia/Sydney", nullptr, "2026-04-05 00:01:00",
       "2026-04-05  holiday EAST + DLSF", 0, nullptr},
      {"America/Los_Angeles", nullptr, "2026-03-08 00:01:00",
       "2026-03-08  holiday DLSS", 0, nullptr},
      {"America/Phoenix", nullptr, "2026-03-08 00:01:00",
       "2026-03-08  countdown 9 days to St. Patrick's Day", 0, nullptr},
      {"Europe/London", nullptr, "2026-03-29 00:01:00",
       "2026-03-29  holiday PALM + DLSS", 0, nullptr},
      {"America/New_York", nullptr, "2027-03-28 00:01:00",
       "2027-03-28  holiday EAST", 0, nullptr},
      {"America/New_York", nullptr, "2027-11-26 00:01:00",
       "2027-11-26  countdown 29 days to Christmas Day", 0, nullptr},
      {"America/New_York", nullptr, "1955-04-24 00:01:00",
       "1955-04-24  holiday DLSS", 0, nullptr},
      // 20:00 UTC is already the next morning in Sydney.
      {"UTC", "zone = Australia/Sydney\r\n", "2026-03-20 20:00:00",
       "2026-03-21  holiday AUTU", 0, nullptr},
      {"Europe/Berln", nullptr, "2026-03-10 12:00:00",
       "2026-03-10  countdown 7 days to St. Patrick's Day", 2,
       "Unknown time zone \"Europe/Berln\" in TZ; using "},
      {"America/Phoenix", "zone = Mars/Olympus\r\n", "2026-03-08 00:01:00",
       "2026-03-08  countdown 9 days to St. Patrick's Day", 2,
       "FEASTEL.CAL: unknown time zone \"Mars/Olympus\"; using "
       "America/Phoenix (TZ)\n"},
  };
  for (const ZoneDay& day : days) {
    TempDir root;
    std::string board = root / "board";
    CopyExampleBoard(board);
    std::filesystem::remove(board + "/FEASTEL.CAL");
    if (day.calendar != nullptr)
      WriteFile(board + "/FEASTEL.CAL", day.calendar);
    std::vector<std::string> environment = FakeTimeEnvironment(day.when);
    environment.push_back(std::string("TZ=") + day.tz);
    RunResult run = RunFeastel(board, environment);
    std::string label = std::string(day.tz) + " " + day.when;
    EXPECT_EQ(run.exit_status, day.status) << label << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string("feastel: ") + day.outcome + ";"),
              std::string::npos)
        << label << "\n"
        << run.output;
    if (day.problem != nullptr) {
      EXPECT_NE(run.output.find(day.problem), std::string::npos)
          << label << "\n"
          << run.output;
    }
  }
}

// A TZ naming a FIFO, a directory or a device is never given to the C
// library, which would wait on the FIFO: the zone is unknown, listed.
TEST(ZoneRunTest, ATzThatIsNoRegularFileIsAnUnknownZone) {
  TempDir root;
  std::string board = root / "board";
  CopyExampleBoard(board);
  ASSERT_EQ(::mkfifo((root / "zone-fifo").c_str(), 0644), 0);
  for (std::string tz :
       {root / "zone-fifo", ":" + root.path(), std::string("/dev/zero")}) {
    RunResult run = RunFeastel(board, {"TZ=" + tz});
    EXPECT_EQ(run.exit_status, 2) << tz << "\n" << run.output;
    std::string shown = tz.front() == ':' ? tz.substr(1) : tz;
    EXPECT_NE(run.output.find("Unknown time zone \"" + shown + "\" in TZ"),
              std::string::npos)
        << run.output;
  }
}

}  // namespace
}  // namespace feastel::testing
