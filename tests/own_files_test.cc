// The run's own files through the real executable: a KESTROM.DAT that is a
// link is never followed, and a bulletin path naming KESTROM.DAT,
// FEASTEL.CFG, a holiday screen or another bulletin is refused before
// anything is written.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// One case: the three output paths written into FEASTEL.CFG, an optional step run on the board
// directory before the snapshot, and the error number the run must report.
struct OwnFileCase {
  std::string name;
  std::string ansi_out;
  std::string ascii_out;
  std::string rip_out;
  std::function<void(const TempDir&)> prepare;
  int code;
};

void PrintTo(const OwnFileCase& c, std::ostream* os) { *os << c.name; }

class OwnFileTest : public ::testing::TestWithParam<OwnFileCase> {};

// Lists each entry of the board directory and of bulletins with its content. In the board
// directory only regular files are read, judged by symlink_status, so a link named KESTROM.DAT is
// not followed and a FIFO is never opened, which would block. Any write, new file or removal
// changes the string.
std::string Snapshot(const TempDir& dir) {
  std::string all;
  for (const std::string& name : ListDirectory(dir.path())) {
    all += name + "=";
    std::error_code error;
    if (std::filesystem::is_regular_file(
            std::filesystem::symlink_status(dir / name, error))) {
      all += ReadFile(dir / name);
    }
    all += "\n";
  }
  for (const std::string& name : ListDirectory(dir / "bulletins")) {
    all += name + "=" + ReadFile(dir / "bulletins/" + name) + "\n";
  }
  return all;
}

// Christmas Day of 95: a holiday, so KESTROM.DAT would be written.
TEST_P(OwnFileTest, RefusedBeforeAnythingIsWritten) {
  const OwnFileCase& c = GetParam();
  std::vector<std::string> environment =
      FakeTimeEnvironment("1995-12-25 12:00:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  // Any case with a prepare step skips here, including those whose step only writes a calendar
  // file.
  if (c.prepare && OnWindows())
    GTEST_SKIP() << "Wine makes neither symbolic links nor FIFOs";
  TempDir dir;
  MakeDirectory(dir / "screens");
  MakeDirectory(dir / "bulletins");
  // XMAS screens in all three forms give Christmas something to join, and the OLD bulletins are
  // what a wrong write would change.
  for (const char* form : {"ANS", "ASC", "RIP"}) {
    WriteFile(dir / "screens/XMAS." + form, std::string("XMAS ") + form);
    WriteFile(dir / "bulletins/OLD." + form, std::string("old ") + form);
  }
  // The KESTROM.DAT link points here, so a write through it would show in the snapshot as new
  // content.
  WriteFile(dir / "victim", "root's own file");
  // After the screen directory the outputs go in as RIP, ANSI, then ASCII.
  WriteFile(dir / "FEASTEL.CFG", ConfigText({"screens", c.rip_out, c.ansi_out,
                                             c.ascii_out, "Merry Christmas"}));
  if (c.prepare) c.prepare(dir);
  // Taken after prepare, so the link, FIFO or calendar file it made is part of what must stay
  // unchanged.
  std::string before = Snapshot(dir);

  RunResult run = RunFeastel(dir.path(), environment);
  // Status 1 stops the whole run. The cases expect 74 for a KESTROM.DAT that is not a regular
  // file, and 73 for an output naming one of the run's own files.
  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_NE(
      run.output.find("Tell us the error # was:  " + std::to_string(c.code)),
      std::string::npos)
      << run.output;
  // Equal snapshots mean no bulletin was written, no KESTROM.DAT was made and no linked file was
  // changed.
  EXPECT_EQ(Snapshot(dir), before);
}

// Neither exists under Wine, whose cases skip.
void MakeLink([[maybe_unused]] const std::string& target,
              [[maybe_unused]] const std::string& path) {
#ifndef _WIN32
  ::symlink(target.c_str(), path.c_str());
#endif
}

// Off Windows this makes a FIFO with no writer. On Windows it does nothing, as the case skips
// there.
void MakeFifo([[maybe_unused]] const std::string& path) {
#ifndef _WIN32
  ::mkfifo(path.c_str(), 0644);
#endif
}

// The configuration's own backslash spelling. Each case swaps one of these for a path that reaches
// a protected file.
const std::string kAnsi = "bulletins\\OLD.ANS";
const std::string kAscii = "bulletins\\OLD.ASC";
const std::string kRip = "bulletins\\OLD.RIP";

// Refused paths differ from the protected names in case, pass through bulletins\.., mix slash
// kinds or go through a link. The refusal must therefore rest on the file reached, not on the
// spelling.
INSTANTIATE_TEST_SUITE_P(
    OwnFiles, OwnFileTest,
    ::testing::Values(
        OwnFileCase{
            "TrailerFileIsALink", kAnsi, kAscii, kRip,
            [](const TempDir& dir) { MakeLink("victim", dir / "KESTROM.DAT"); },
            74},
        OwnFileCase{"TrailerFileIsAFifo", kAnsi, kAscii, kRip,
                    [](const TempDir& dir) { MakeFifo(dir / "KESTROM.DAT"); },
                    74},
        OwnFileCase{"AnsiOutIsTheTrailerFile", "kestrom.dat", kAscii, kRip,
                    nullptr, 73},
        OwnFileCase{"AnsiOutIsTheCalendarFile", "Feastel.Cal", kAscii, kRip,
                    nullptr, 73},
        OwnFileCase{"AnsiOutIsTheCalendarFileInLowerCase",
                    "bulletins\\..\\feastel.cal", kAscii, kRip,
                    [](const TempDir& dir) {
                      // The lower-case file exists so the path leads to a real calendar file.
                      WriteFile(dir / "feastel.cal", "zone = UTC0\n");
                    },
                    73},
        OwnFileCase{"AsciiOutIsTheConfiguration", kAnsi, "FEASTEL.CFG", kRip,
                    nullptr, 73},
        OwnFileCase{"RipOutIsTheConfigurationByAnotherPath", kAnsi, kAscii,
                    "bulletins\\..\\Feastel.Cfg", nullptr, 73},
        OwnFileCase{"AnsiOutIsALinkToTheConfiguration", "bulletins\\CFG.ANS",
                    kAscii, kRip,
                    [](const TempDir& dir) {
                      MakeLink("../FEASTEL.CFG", dir / "bulletins/CFG.ANS");
                    },
                    73},
        OwnFileCase{"AnsiOutIsTheDaysScreen", "screens\\XMAS.ANS", kAscii, kRip,
                    nullptr, 73},
        OwnFileCase{"AsciiOutIsAnotherDaysScreenNotYetDrawn", kAnsi,
                    "screens\\newy.asc", kRip, nullptr, 73},
        OwnFileCase{"AnsiOutIsTheScreenOfAnObservance", "screens\\PICNIC.ANS",
                    kAscii, kRip,
                    [](const TempDir& dir) {
                      // PICNIC comes from this calendar, and its screen is refused even though no
                      // PICNIC.ANS exists.
                      WriteFile(dir / "FEASTEL.CAL",
                                "observe PICNIC 3rd sat of 07\n");
                    },
                    73},
        OwnFileCase{"RipOutIsTheScreenOfACalendarFileCode", kAnsi, kAscii,
                    "screens\\BOARDDAY.RIP",
                    [](const TempDir& dir) {
                      WriteFile(dir / "FEASTEL.CAL",
                                "2027-01  1 BOARDDAY | 2-31 VALENTINES 45\n");
                    },
                    73},
        OwnFileCase{
            "AnsiOutIsALinkToAScreen", "bulletins\\LINK.ANS", kAscii, kRip,
            [](const TempDir& dir) {
              MakeLink("../screens/XMAS.ANS", dir / "bulletins/LINK.ANS");
            },
            73},
        OwnFileCase{"AsciiOutIsTheAnsiBulletin", kAnsi, "bulletins\\old.ans",
                    kRip, nullptr, 73},
        OwnFileCase{"RipOutIsThePlainTextBulletin", kAnsi, kAscii,
                    "bulletins/../bulletins\\OLD.ASC", nullptr, 73}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
