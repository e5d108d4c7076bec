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
                {std::string(29, ' ') + "Writing Output File", false},
                {"Could not find FEASTEL.CFG", true},
                {"", true},
                {"Make sure", true}}));
}

// Rows placed far down the screen, as a holiday's status lines are, come
// out without the empty rows above them, and a run of empty rows as one.
TEST(LogScreenTest, NoRunOfEmptyLines) {
  LogScreen screen;
  screen.SetCursor(13, 30);
  screen.PrintLine("Today is a Holiday!");
  screen.SetCursor(15, 30);
  screen.PrintLine("Writing Output File");
  screen.BeginDiagnostics();
  for (const char* line : {"Could not find FEASTEL.CFG", "", "", "", "Last"}) {
    screen.PrintLine(line);
  }
  EXPECT_EQ(screen.Lines(),
            (std::vector<LogLine>{
                {std::string(29, ' ') + "Today is a Holiday!", false},
                {"", false},
                {std::string(29, ' ') + "Writing Output File", false},
                {"Could not find FEASTEL.CFG", true},
                {"", true},
                {"Last", true}}));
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
