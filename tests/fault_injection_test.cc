// Failures forced on the built feastel: each ends in the operator message
// with its number and exit status 1, leaves no temporary file, and loses no
// bulletin of the previous run except those it has completed anew.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

// The first run's day. Its bulletins count 11 days, and the failing run's count 10, so a replaced
// bulletin can be told from one that was kept.
constexpr char kOldDay[] = "2026-12-14 12:00:00";  // 11 days to Christmas
constexpr char kNewDay[] = "2026-12-15 12:00:00";  // 10 days
// Christmas Day, used by the one case whose fault only matters when a holiday run touches
// KESTROM.DAT.
constexpr char kHoliday[] = "2026-12-25 12:00:00";

// A board in a temp directory: screens, a bulletin directory and its
// configuration, which a case may change before the failing run.
struct Board {
  // The three XMAS screens hold only "Christmas" and their form, which is enough for the holiday
  // case, and the configuration is written from lines.
  Board() {
    MakeBoardDirectories(dir.path());
    for (const char* form : {".ANS", ".ASC", ".RIP"}) {
      WriteFile(dir / "screens/XMAS" + form, std::string("Christmas") + form);
    }
    WriteConfig();
  }
  // A case that edits lines must call this afterwards for the change to reach the run; SetLine
  // does both.
  void WriteConfig() { WriteFile(dir / "FEASTEL.CFG", ConfigText(lines)); }
  // A limit of -1 means no file-size limit; a positive limit is what the disk-full cases use to
  // make writes fail.
  RunResult Run(const std::string& when, long file_size_limit = -1) {
    return RunFeastel(
        dir.path(),
        RunOptions{FakeTimeEnvironment(when), {}, "", file_size_limit});
  }
  // Only regular files are kept, so a directory such as ADIR that a fault makes inside bulletins
  // is not read as a bulletin.
  Snapshot Bulletins() const {
    Snapshot files;
    for (const auto& entry : fs::directory_iterator(dir / "bulletins")) {
      if (entry.is_regular_file()) {
        files[entry.path().filename().string()] =
            ReadFile(entry.path().string());
      }
    }
    return files;
  }
  // Whether any temporary file of an unfinished bulletin is left anywhere.
  bool HasTemporary() const {
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
      // Temporary bulletin files start with ".feastel-", and the search covers the whole board,
      // not just bulletins.
      if (entry.path().filename().string().starts_with(".feastel-")) {
        return true;
      }
    }
    return false;
  }

  TempDir dir;
  std::vector<std::string> lines = {
      "screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
      "bulletins\\DAILY.ASC", "Thanks for calling!"};
};

struct FaultCase {
  std::string name;
  std::function<void(Board&)> fault;
  // The error number expected after "Tell us the error # was:".
  int code;
  // Bulletins are written in the order ANS, ASC, RIP, so a case lists those written before its
  // fault struck.
  std::vector<std::string> completed;  // bulletins written anew before it
  const char* day = kNewDay;
  // The file-size limit of the failing run, from the new bulletins' sizes.
  std::function<long(const Snapshot&)> file_size_limit = nullptr;
};

// gtest prints the case by its name instead of dumping its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// The index is line - 1, so SetLine(b, 3, ...) replaces lines[2], the ANS path.
void SetLine(Board& board, int line, const std::string& text) {
  board.lines[line - 1] = text;
  board.WriteConfig();
}

class FaultInjectionTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultInjectionTest, EndsInTheTrapAndKeepsThePreviousBulletins) {
  const FaultCase& c = GetParam();
  // The test is skipped when fake time is unavailable, since every run below depends on it.
  if (FakeTimeEnvironment(kOldDay).empty()) GTEST_SKIP() << NoFakeTimeReason();
  if (c.file_size_limit && feastel::testing::OnWindows())
    GTEST_SKIP() << "Windows has no file size limit to fill a disk with";
  Board board;
  // The run on the old day must succeed and leave exactly three bulletins, which the fault must
  // not lose.
  ASSERT_EQ(board.Run(kOldDay).exit_status, 0);
  const Snapshot old_bulletins = board.Bulletins();
  ASSERT_EQ(old_bulletins.size(), 3u);
  // A second, unspoiled board run on the case's day gives the contents a completed bulletin must
  // have, and the sizes that file_size_limit is computed from.
  Board reference;
  ASSERT_EQ(reference.Run(c.day).exit_status, 0);
  const Snapshot new_bulletins = reference.Bulletins();

  // The fault is applied only after the good run, so the old bulletins are already in place when
  // the failing run starts.
  c.fault(board);
  long limit = c.file_size_limit ? c.file_size_limit(new_bulletins) : -1;
  RunResult run = board.Run(c.day, limit);

  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_NE(run.output.find("UNDETERMINED ERROR...  Check the documentation"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find(
                "Tell us the error # was:  " + std::to_string(c.code) + "\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("Done!"), std::string::npos);
  EXPECT_FALSE(board.HasTemporary());
  // KESTROM.DAT may remain as the directory a fault made, but the failed run must not leave it as
  // a file.
  EXPECT_FALSE(FileExists(board.dir / "KESTROM.DAT") &&
               !fs::is_directory(board.dir / "KESTROM.DAT"));
  Snapshot after = board.Bulletins();
  for (const auto& [name, bytes] : old_bulletins) {
    bool completed = std::find(c.completed.begin(), c.completed.end(), name) !=
                     c.completed.end();
    // after[name] inserts an empty string for a bulletin that vanished, so a lost bulletin fails
    // this comparison instead of throwing.
    EXPECT_EQ(after[name], completed ? new_bulletins.at(name) : bytes) << name;
  }
}

// With a limit of the larger of the ANS and ASC sizes, both are written whole, and
// DiskFullDuringRip expects the RIP write to hit the limit.
long LargestOfAnsiAndAscii(const Snapshot& bulletins) {
  return static_cast<long>(std::max(bulletins.at("DAILY.ANS").size(),
                                    bulletins.at("DAILY.ASC").size()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FaultInjectionTest,
    ::testing::Values(
        FaultCase{"OutputDirectoryMissing",
                  [](Board& b) { SetLine(b, 3, "nowhere\\DAILY.ANS"); },
                  76,
                  {}},
        FaultCase{"DestinationIsADirectory",
                  [](Board& b) {
                    // A directory named ADIR takes the place of the ANS bulletin's destination.
                    feastel::testing::MakeDirectory(
                        (b.dir / "bulletins/ADIR").c_str());
                    SetLine(b, 3, "bulletins\\ADIR");
                  },
                  75,
                  {}},
        FaultCase{"NameTooLong",
                  [](Board& b) {
                    // A name of 300 bytes is used for the ASC bulletin.
                    SetLine(b, 4, "bulletins\\" + std::string(300, 'N'));
                  },
                  64,
                  {"DAILY.ANS"}},
        FaultCase{
            "PathComponentIsAFile",
            [](Board& b) { SetLine(b, 2, "bulletins\\DAILY.ANS\\DAILY.RIP"); },
            76,
            {"DAILY.ANS", "DAILY.ASC"}},
        FaultCase{"DiskFullDuringAnsi",
                  [](Board&) {},
                  61,
                  {},
                  kNewDay,
                  [](const Snapshot&) { return 64L; }},
        FaultCase{"DiskFullDuringRip",
                  [](Board&) {},
                  61,
                  {"DAILY.ANS", "DAILY.ASC"},
                  kNewDay,
                  LargestOfAnsiAndAscii},
        FaultCase{"TrailerFileCannotBeCreated",
                  [](Board& b) {
                    // A directory named KESTROM.DAT is made before the run, and this case alone
                    // runs on kHoliday.
                    feastel::testing::MakeDirectory(
                        (b.dir / "KESTROM.DAT").c_str());
                  },
                  75,
                  {},
                  kHoliday},
        FaultCase{"ConfigurationIsADirectory",
                  [](Board& b) {
                    // The configuration file is removed first, because a directory cannot be made
                    // over an existing file.
                    fs::remove(b.dir / "FEASTEL.CFG");
                    feastel::testing::MakeDirectory(
                        (b.dir / "FEASTEL.CFG").c_str());
                  },
                  75,
                  {}},
        FaultCase{"ConfigurationLineOver64KiB",
                  [](Board& b) { SetLine(b, 5, std::string(70000, 'x')); },
                  50,
                  {}}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
      // The case name becomes the test's name suffix, so each name must stay a valid gtest
      // identifier.
      return info.param.name;
    });

}  // namespace
}  // namespace feastel::testing
