// Bulletin paths that reach no file of the board on Windows (a device name
// in any folder, a device path, a drive-relative path) are refused before
// anything is written, with the reason; run under Wine.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

struct NameCase {
  std::string name;
  std::string ansi_out;
  std::string reason;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class WindowsNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(WindowsNameTest, RefusedBeforeAnythingIsWritten) {
  const NameCase& c = GetParam();
  if (!OnWindows()) GTEST_SKIP() << "ordinary file names on this system";
  TempDir dir;
  MakeDirectory(dir / "bulletins");
  WriteFile(dir / "bulletins/DAILY.ASC", "old");
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", c.ansi_out, "bulletins\\DAILY.ASC",
                        "Thanks for calling!"}));
  auto before = TreeSnapshot(dir.path());
  RunResult run = RunFeastel(dir.path());
  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_NE(run.output.find("Tell us the error # was:  64"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find(c.ansi_out + ": is " + c.reason), std::string::npos)
      << run.output;
  EXPECT_EQ(TreeSnapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, WindowsNameTest,
    ::testing::Values(
        NameCase{"Nul", "NUL", "the Windows device NUL"},
        NameCase{"NulWithExtension", "NUL.ANS", "the Windows device NUL"},
        NameCase{"NulInAFolder", "bulletins\\nul.txt",
                 "the Windows device NUL"},
        NameCase{"Aux", "AUX", "the Windows device AUX"},
        NameCase{"SerialPort", "COM1", "the Windows device COM1"},
        NameCase{"DevicePath", "\\\\.\\NUL", "a Windows device path"},
        NameCase{"DriveRelative", "C:DAILY.ANS", "a drive-relative path"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
