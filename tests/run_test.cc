// Runs the built feastel as the board's scheduler would: without a
// terminal, in a directory of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// Runs in an empty directory. The exact message names the path searched, and the run must leave
// the directory empty.
TEST(FeastelRunTest, WithoutConfigurationShowsTheMessageAndExits1) {
  TempDir dir;
  RunResult result = RunFeastel(dir.path());
  EXPECT_EQ(result.exit_status, 1);
  // canonical resolves any symbolic link in the temporary path, matching the directory as the
  // message prints it.
  const std::string searched = std::filesystem::canonical(dir.path()).string();
  EXPECT_EQ(result.output,
            "Could not find FEASTEL.CFG\n\nMake sure FEASTEL.CFG is in the "
            "same directory as FEASTEL.EXE\n\n"
            "No FEASTEL.CFG in " +
                searched +
                ".\nStart feastel in the board's directory, where "
                "FEASTEL.CFG is.\n"
                "feastel: no date read; stopped, error 53 (no FEASTEL.CFG in " +
                searched + "); bulletins written: none\n");
  EXPECT_TRUE(ListDirectory(dir.path()).empty());
}

TEST(FeastelRunTest, ExampleBoardReachesDone) {
  TempDir dir;
  std::filesystem::copy(FEASTEL_SOURCE_DIR "/examples/board", dir.path(),
                        std::filesystem::copy_options::recursive);
  // A copy of the example board, with its configuration and screens, must run through to the Done!
  // line with exit status 0.
  RunResult result = RunFeastel(dir.path());
  EXPECT_EQ(result.exit_status, 0) << result.output;
  EXPECT_NE(result.output.find("Done!"), std::string::npos) << result.output;
}

TEST(FeastelRunTest, HelpAndVersionTouchNothing) {
  TempDir dir;
  std::filesystem::copy(FEASTEL_SOURCE_DIR "/examples/board", dir.path(),
                        std::filesystem::copy_options::recursive);
  RunResult version = RunFeastel(dir.path(), {}, {"--version"});
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.output, "feastel " FEASTEL_VERSION "\n");
  RunResult help = RunFeastel(dir.path(), {}, {"--help"});
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_EQ(help.output.rfind("Usage: feastel [--help | --version]\n", 0), 0u);
  EXPECT_EQ(help.output.find("Done!"), std::string::npos);
  // The example board's bulletins directory holds only .keep, so any bulletin written by --help or
  // --version would show here.
  EXPECT_EQ(ListDirectory(dir / "bulletins"),
            std::vector<std::string>{".keep"});
}

TEST(FeastelRunTest, OtherArgumentsAreIgnored) {
  TempDir dir;
  // Two arguments, even with --help among them, are not taken as a request for help: the run goes
  // on and stops on the missing FEASTEL.CFG.
  RunResult result = RunFeastel(dir.path(), {}, {"--bogus", "--help"});
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output.rfind("Could not find FEASTEL.CFG\n", 0), 0u);
}

}  // namespace
}  // namespace feastel::testing
