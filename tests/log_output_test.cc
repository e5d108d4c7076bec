// What feastel prints where nobody sees its status screen: every line whole,
// nothing scrolled away, and one summary line at the end; a dumb or small
// terminal gets the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// The screen directory name is 157 bytes: "screens" and 150 x's.
const std::string kLongDir = "screens" + std::string(150, 'x');
// Three problems, one missing LONG screen per form; the summary still lists all three bulletins as
// written.
const std::string kSummary =
    "feastel: 2026-12-15  holiday LONG; done with 3 problems; bulletins "
    "written: bulletins\\DAILY.ANS, bulletins\\DAILY.ASC, "
    "bulletins\\DAILY.RIP";

class LogOutputTest : public ::testing::Test {
 protected:
  // Only the bulletins directory is made, so every LONG screen under kLongDir is missing.
  void SetUp() override {
    environment_ = FakeTimeEnvironment("2026-12-15 12:00:00");
    if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
    MakeDirectory(dir_ / "bulletins");
    WriteFile(
        dir_ / "FEASTEL.CFG",
        ConfigText({kLongDir, "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                    "bulletins\\DAILY.ASC", "Thanks!", "LONG", "12-15"}));
  }

  TempDir dir_;
  std::vector<std::string> environment_;
};

TEST_F(LogOutputTest, EveryLineWholeThenTheSummary) {
  RunResult run = RunFeastel(dir_.path(), environment_);
  EXPECT_EQ(run.exit_status, 2) << run.output;
  for (const char* form : {"ANS", "ASC", "RIP"}) {
    EXPECT_NE(run.output.find("\nMissing screen " + kLongDir + "\\LONG." +
                              form + "\n"),
              std::string::npos)
        << run.output;
  }
  EXPECT_NE(run.output.find("Today is a Holiday!"), std::string::npos);
  EXPECT_NE(run.output.find("Done!"), std::string::npos);
  // The summary must be the very last line, after the status lines.
  EXPECT_TRUE(run.output.ends_with("\n" + kSummary + "\n")) << run.output;
}

// The code name's byte 0xC9: "╔" in UTF-8 for a UTF-8 locale, the byte
// itself for a locale of another character set; an escape byte never.
TEST_F(LogOutputTest, PlainLinesFollowTheLocalesCharacterSet) {
  WriteFile(
      dir_ / "FEASTEL.CFG",
      ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                  "bulletins\\DAILY.ASC", "Thanks!", "\xC9\x1B", "12-15"}));
  // LC_ALL is set empty so that LANG alone picks the character set.
  for (const char* lang : {"LANG=C.UTF-8", "LANG=C"}) {
    std::vector<std::string> environment = environment_;
    environment.push_back(lang);
    environment.push_back("LC_ALL=");
    RunResult run = RunFeastel(dir_.path(), environment);
    EXPECT_EQ(run.exit_status, 2) << run.output;
    // The escape byte becomes "?" in the C locale and a three-byte UTF-8 character in the UTF-8
    // locale.
    std::string code =
        lang == std::string("LANG=C") ? "\xC9?" : "\xE2\x95\x94\xE2\x86\x90";
    EXPECT_NE(run.output.find("Missing screen screens\\" + code + ".ASC\n"),
              std::string::npos)
        << lang << "\n"
        << run.output;
    EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << lang;
  }
}

// A terminal type and pane size that feastel should not draw its status screen in.
struct TerminalCase {
  std::string name;
  std::string term;
  int columns;
  int rows;
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

// The fixture inherits LogOutputTest's SetUp, so the same board and fake time are used.
class UnfitTerminalTest : public LogOutputTest,
                          public ::testing::WithParamInterface<TerminalCase> {
 protected:
  // The tmux server is killed only if the test started one, which is why tmux_ stays empty when
  // the test skips.
  void TearDown() override {
    if (!tmux_.empty()) CommandOutput(tmux_ + "kill-server 2>/dev/null");
  }
  std::string tmux_;
};

TEST_P(UnfitTerminalTest, PrintsAsWithoutATerminal) {
  const TerminalCase& c = GetParam();
  if (OnWindows())
    GTEST_SKIP() << "a Windows program has no tmux terminal to draw in";
  if (CommandOutput("command -v tmux").empty()) GTEST_SKIP() << "no tmux";
  // The socket name holds the process id, so parallel test processes use separate tmux servers.
  tmux_ = "tmux -L feastel-log-" + std::to_string(::getpid()) + " ";
  std::string command = "cd '" + dir_.path() + "' && env";
  for (const std::string& entry : environment_) command += " '" + entry + "'";
  // "sleep 60" keeps the pane open after feastel exits, so its text can still be captured.
  command += " TERM=" + c.term + " " + ProgramCommandLine(FEASTEL_BINARY) +
             "; sleep 60";
  CommandOutput(tmux_ + "new-session -d -x " + std::to_string(c.columns) +
                " -y " + std::to_string(c.rows) + " \"" + command + "\"");
  std::string pane;
  // The pane is polled up to 100 times, 50 ms apart, for about 5 seconds in all.
  for (int tries = 0; tries < 100; ++tries) {
    // -J joins wrapped lines and -S - captures from the start of the history, so a summary wrapped
    // in a 60-column pane is still found whole.
    pane = CommandOutput(tmux_ + "capture-pane -p -J -S - 2>/dev/null");
    if (pane.find("bulletins written") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(pane.find(kSummary), std::string::npos) << pane;
  EXPECT_EQ(pane.find('\x1b'), std::string::npos);
}

// Each case is unfit in one way: a dumb terminal, 60 columns wide, or 20 rows high.
INSTANTIATE_TEST_SUITE_P(
    Terminals, UnfitTerminalTest,
    ::testing::Values(TerminalCase{"Dumb", "dumb", 80, 25},
                      TerminalCase{"Narrow", "xterm", 60, 25},
                      TerminalCase{"Short", "xterm", 80, 20}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
