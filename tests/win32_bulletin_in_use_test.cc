// A bulletin another program holds open (without letting it be deleted) on
// Windows: the run names the cause, "in use by another program", under
// error 70, and the bulletin keeps its old contents.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

TEST(BulletinInUseTest, TheMessageSaysWhoHoldsIt) {
  TempDir dir;
  MakeDirectory(dir / "bulletins");
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Thanks for calling!"}));
  WriteFile(dir / "bulletins/DAILY.ANS", "old");
  std::string path = dir / "bulletins/DAILY.ANS";
  HANDLE held =
      ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  RunResult run = RunFeastel(dir.path());
  ::CloseHandle(held);
  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_NE(run.output.find("bulletins\\DAILY.ANS: in use by another program"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Tell us the error # was:  70"), std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFile(path), "old");
}

}  // namespace
}  // namespace feastel::testing
