// The log screen keeps rows whole and marks the ones that hold diagnostics,
// which a log without a terminal sends to standard error.
#include "platform/log_screen.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(LogScreenTest, RowsFromBeginDiagnosticsOnAreMarked) {
  LogScreen screen;
  screen.SetCursor(2, 30);
  screen.PrintLine("Writing Output File");
  screen.BeginDiagnostics();
  screen.PrintLine("Could not find FEASTEL.CFG");
  screen.PrintLine("");
  screen.PrintLine("Make sure");
  screen.PrintLine("");
  EXPECT_EQ(screen.Lines(),
            (std::vector<LogLine>{
                {"", false},
                {std::string(29, ' ') + "Writing Output File", false},
                {"Could not find FEASTEL.CFG", true},
                {"", true},
                {"Make sure", true}}));
}

TEST(LogScreenTest, ClearEndsDiagnostics) {
  LogScreen screen;
  screen.BeginDiagnostics();
  screen.PrintLine("Missing screen screens\\XMAS.RIP");
  screen.Clear();
  screen.PrintLine("Done!");
  EXPECT_EQ(screen.Lines(), (std::vector<LogLine>{{"Done!", false}}));
}

}  // namespace
}  // namespace feastel
