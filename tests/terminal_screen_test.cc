// The built feastel on a real terminal: run inside tmux at 80 x 25, the
// status screen is read back from the terminal, glyphs and colours included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

std::vector<std::string> Rows(const std::string& pane) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = pane.find('\n', start)) != std::string::npos;
       start = end + 1) {
    rows.push_back(pane.substr(start, end - start));
  }
  return rows;
}

class TerminalScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (OnWindows())
      GTEST_SKIP() << "a Windows program has no tmux terminal to draw in";
    if (CommandOutput("command -v tmux").empty())
      GTEST_SKIP() << "tmux is missing";
    environment_ = FakeTimeEnvironment("2026-12-15 12:00:00");
    if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
    std::filesystem::copy(std::string(FEASTEL_SOURCE_DIR) + "/examples/board",
                          board_.path(),
                          std::filesystem::copy_options::recursive);
    tmux_ = "tmux -L feastel-test-" + std::to_string(::getpid()) + " ";
  }
  void TearDown() override {
    if (!tmux_.empty()) CommandOutput(tmux_ + "kill-server 2>/dev/null");
  }

  // Starts feastel in a new 80 x 25 terminal, its standard error sent to
  // error_file_, and waits until the screen shows `last` and the run ends.
  void RunInTerminal(const std::string& lang = "C.UTF-8",
                     const std::string& last = "Done!") {
    std::string command = "cd '" + board_.path() + "' && env";
    for (const std::string& entry : environment_) command += " '" + entry + "'";
    command += " LANG=" + lang + " TERM=xterm " +
               ProgramCommandLine(FEASTEL_BINARY) + " 2>'" + error_file_ +
               "'; echo; echo after; sleep 60";
    CommandOutput(tmux_ + "new-session -d -x 80 -y 25 \"" + command + "\"");
    for (int tries = 0; tries < 100; ++tries) {
      std::string pane = Pane(false);
      if (pane.find(last) != std::string::npos &&
          pane.find("after") != std::string::npos) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << "feastel did not finish:\n" << Pane(false);
  }

  std::string Pane(bool with_colours) {
    return CommandOutput(tmux_ + "capture-pane -p " +
                         (with_colours ? "-e " : "") + "2>/dev/null");
  }

  TempDir board_;
  TempDir logs_;
  const std::string error_file_ = logs_ / "stderr.txt";
  std::vector<std::string> environment_;
  std::string tmux_;
};

TEST_F(TerminalScreenTest, StatusScreenStandsWhereItShould) {
  RunInTerminal();
  std::vector<std::string> rows = Rows(Pane(false));
  ASSERT_GE(rows.size(), 16u);
  const std::string box_left(18, ' ');
  EXPECT_EQ(
      rows[3], box_left + "╒" + [] {
        std::string bar;
        for (int i = 0; i < 39; ++i) bar += "═";
        return bar;
      }() + "╕");
  EXPECT_EQ(rows[4], box_left + "│             Feastel v4.42             │");
  EXPECT_EQ(rows[5], box_left + "│" + std::string(39, ' ') + "│");
  EXPECT_EQ(rows[8], box_left + "│      There are only 10 days until     │");
  EXPECT_EQ(rows[10], box_left + "│             Christmas Day             │");
  EXPECT_EQ(rows[13],
            std::string(22, ' ') + "Daily bulletins by Feastel v4.42");
  EXPECT_EQ(rows[14], std::string(29, ' ') + "Writing Output File");
  EXPECT_EQ(rows[15], std::string(36, ' ') + "Done!");

  // Bright white on bright blue for the box, red credit, green status line,
  // grey "Done!" after a RIP bulletin on a two-digit day.
  std::vector<std::string> coloured = Rows(Pane(true));
  EXPECT_NE(coloured[3].find("\x1b[97m\x1b[104m"), std::string::npos)
      << coloured[3];
  EXPECT_NE(coloured[13].find("\x1b[31m"), std::string::npos) << coloured[13];
  EXPECT_NE(coloured[14].find("\x1b[32m"), std::string::npos) << coloured[14];
  EXPECT_NE(coloured[15].find("\x1b[37m"), std::string::npos) << coloured[15];
}

// What the shell prints after feastel has ended comes in the terminal's own
// colours: the run hands them back.
TEST_F(TerminalScreenTest, TerminalColoursAreHandedBackAtTheEnd) {
  RunInTerminal();
  std::string pane;
  for (int tries = 0; tries < 100; ++tries) {
    pane = Pane(true);
    if (pane.find("after") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::size_t after = pane.find("after");
  ASSERT_NE(after, std::string::npos) << pane;
  // tmux writes a colour only where it changes; the last ones written
  // before the text are the colours it is shown in.
  auto last_colour = [&](const std::string& prefix) {
    std::size_t at = pane.rfind(prefix, after);
    if (at == std::string::npos) return std::string("none");
    return pane.substr(at, pane.find('m', at) + 1 - at);
  };
  EXPECT_EQ(last_colour("\x1b[3"), "\x1b[39m");
  EXPECT_EQ(last_colour("\x1b[4"), "\x1b[49m");
}

struct HostileCodeCase {
  std::string lang;
  std::string shown;  // how the code appears in the problem line
};

void PrintTo(const HostileCodeCase& c, std::ostream* os) {
  *os << "LANG=" << c.lang;
}

class HostileCodeTest : public TerminalScreenTest,
                        public ::testing::WithParamInterface<HostileCodeCase> {
};

// A holiday code that would set the title and wipe the screen reaches the
// terminal only as glyphs (UTF-8) or question marks (any other character
// set): the status screen stays and the title is untouched.
TEST_P(HostileCodeTest, ControlBytesFromTheConfigurationNeverReachIt) {
  std::vector<std::string> lines;
  for (const char* line :
       {"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
        "bulletins\\DAILY.ASC", "Thanks for calling!"}) {
    lines.push_back(line);
  }
  lines.push_back("\x1b]2;pwned\x07\x1b[2J");
  lines.push_back("12-15");
  WriteFile(board_ / "FEASTEL.CFG", ConfigText(lines));
  RunInTerminal(GetParam().lang);
  std::vector<std::string> rows = Rows(Pane(false));
  ASSERT_GE(rows.size(), 17u);
  EXPECT_EQ(rows[12], std::string(29, ' ') + "Today is a Holiday!");
  EXPECT_EQ(rows[15], std::string(36, ' ') + "Done!");
  EXPECT_EQ(rows[16], "Missing screen screens\\" + GetParam().shown + ".ANS");
  EXPECT_EQ(
      CommandOutput(tmux_ + "display-message -p '#{pane_title}'").find("pwned"),
      std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, HostileCodeTest,
    ::testing::Values(HostileCodeCase{"C.UTF-8", "←]2;pwned•←[2J"},
                      HostileCodeCase{"C", "?]2;pwned??[2J"}),
    [](const auto& info) {
      return info.param.lang == "C" ? std::string("EightBit")
                                    : std::string("Utf8");
    });

struct DiagnosticsCase {
  std::string name;
  std::string config;             // FEASTEL.CFG, or none when empty
  std::vector<std::string> rows;  // the screen's rows from `first_row` on
  std::size_t first_row;          // from 0
};

void PrintTo(const DiagnosticsCase& c, std::ostream* os) { *os << c.name; }

class DiagnosticsOnScreenTest
    : public TerminalScreenTest,
      public ::testing::WithParamInterface<DiagnosticsCase> {};

// On a terminal what went wrong stays on the status screen, where it always
// stood; nothing goes to standard error.
TEST_P(DiagnosticsOnScreenTest, StayOnTheScreen) {
  const DiagnosticsCase& c = GetParam();
  RemoveFile(board_ / "FEASTEL.CFG");
  if (!c.config.empty()) WriteFile(board_ / "FEASTEL.CFG", c.config);
  RunInTerminal("C.UTF-8", c.rows.back());
  std::vector<std::string> rows = Rows(Pane(false));
  ASSERT_GE(rows.size(), c.first_row + c.rows.size());
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(rows[c.first_row + i], c.rows[i]) << "row " << c.first_row + i;
  }
  EXPECT_EQ(ReadFile(error_file_), "");
}

INSTANTIATE_TEST_SUITE_P(
    Days, DiagnosticsOnScreenTest,
    ::testing::Values(
        DiagnosticsCase{
            "MissingScreens",
            ConfigText({"nowhere", "bulletins\\DAILY.RIP",
                        "bulletins\\DAILY.ANS", "bulletins\\DAILY.ASC",
                        "Thanks!", "MISS", "12-15"}),
            {std::string(36, ' ') + "Done!", "Missing screen nowhere\\MISS.ANS",
             "Missing screen nowhere\\MISS.ASC",
             "Missing screen nowhere\\MISS.RIP"},
            15},
        DiagnosticsCase{"NoConfiguration",
                        "",
                        {"Could not find FEASTEL.CFG", "",
                         "Make sure FEASTEL.CFG is in the same directory as "
                         "FEASTEL.EXE"},
                        0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
