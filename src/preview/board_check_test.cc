// Tests for the board check: a table of configurations, each a change to
// the example board, with every line the check must print and its status.
#include "preview/board_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "board/config.h"
#include "tests/support/model_zones.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::ScopedChdir;
using testing::TempDir;
using testing::WriteFile;

// Compares CheckBoard's printed lines and exit status against a copy of the example board. Each
// test copies the board into a fresh temporary directory, works from there, and uses a model time
// zone and a clock fixed at kToday. The table test rewrites FEASTEL.CFG for each case with some
// lines replaced, deletes the listed files and then copies them back. ReadOnlyDirectory changes
// one directory's write answer on top of the real file system. With today at 2026-12-12 the
// checked year ends 2027-12-12, so 09-15 first comes in 2027 and 12-25 in 2026.
constexpr LocalDate kToday{2026, 12, 12};

// The example board's lines, from line 1.
std::vector<std::string> ExampleLines() {
  // Entry i is line i + 1; cases replace lines by number, so this order fixes the line numbers in
  // the expectations.
  std::vector<std::string> lines = {
      "screens",
      "bulletins\\DAILY.RIP",
      "bulletins\\DAILY.ANS",
      "bulletins\\DAILY.ASC",
      "Thanks for calling, and enjoy the holidays!",
      "ANNV",
      "09-15",
      "BDAY",
      "0302"};
  lines.resize(kConfigLines);
  return lines;
}

// Says one directory cannot be written, whatever the real rights are.
class ReadOnlyDirectory : public SystemFiles {
 public:
  explicit ReadOnlyDirectory(std::string directory)
      : directory_(std::move(directory)) {}
  // Only the one named directory is answered kNotWritable; every other question goes to the real
  // file system.
  DirectoryAccess CanWriteInDirectory(const std::string& directory) override {
    std::string name = directory;  // "screens/" is asked for as configured
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    if (name == directory_) return DirectoryAccess::kNotWritable;
    return SystemFiles::CanWriteInDirectory(directory);
  }

 private:
  std::string directory_;
};

// In the zone of these tests the example's anniversary, 2027-09-15, is a
// full moon: a note that every check of the example board shows, left out
// where a test is about something else.
constexpr char kAnniversaryNote[] =
    "FEASTEL.CFG:7: note: \"ANNV\" on 2027-09-15 takes the place of the "
    "built-in \"FULL\"";

// Compares formatted lines and drops only an exact match, so a note for another code or date stays
// visible.
std::vector<std::string> WithoutAnniversaryNote(
    const std::vector<CheckFinding>& findings) {
  std::vector<std::string> lines;
  for (const CheckFinding& finding : findings) {
    std::string line = FindingLine(finding);
    if (line != kAnniversaryNote) lines.push_back(line);
  }
  return lines;
}

class BoardCheckTest : public ::testing::Test {
 protected:
  // here_ is initialized from board_, which works only because board_ is declared before it; the
  // copy into the directory runs after the change into it.
  BoardCheckTest() : here_(board_.path()) {
    std::filesystem::copy(
        FEASTEL_SOURCE_DIR "/examples/board", board_.path(),
        std::filesystem::copy_options::recursive |
            std::filesystem::copy_options::overwrite_existing);
    // The calendar file has tests of its own below.
    std::filesystem::remove(board_ / "FEASTEL.CAL");
  }

  std::vector<std::string> Check(Files& files) {
    // Drops the anniversary note so that each test compares only the lines it is about.
    return WithoutAnniversaryNote(CheckBoard(files, zone_, clock_));
  }

  TempDir board_;
  ScopedChdir here_;
  SystemFiles files_;
  testing::ModelTimeZone zone_;
  testing::FixedClock clock_{kToday};
};

TEST_F(BoardCheckTest, ReportsEachProblemOnItsLine) {
  struct Case {
    std::map<int, std::string> lines;  // line number to new text
    std::vector<std::string> removed;  // files taken from the board
    std::vector<std::string> expected;
    // The expected CheckExitStatus: 0 with notes alone, 2 with warnings but no error, 1 with any
    // error.
    int status;
  };
  const std::string cfg = "FEASTEL.CFG:";
  const Case cases[] = {
      {{}, {}, {}, 0},
      {{{7, "9-15"}},
       {},
       {cfg + "7: warning: date \"9-15\" matches no day of any year; write "
              "09-15"},
       2},
      {{{9, "03-02 "}},
       {},
       {cfg + "9: warning: date \"03-02 \" (blank at its end) matches no day "
              "of any year; write 03-02"},
       2},
      {{{7, "13-45"}},
       {},
       {cfg + "7: warning: date \"13-45\" matches no day of any year; there "
              "is no month 13"},
       2},
      {{{7, "02-30"}},
       {},
       {cfg + "7: warning: date \"02-30\" matches no day of any year; month "
              "02 has no day 30"},
       2},
      {{{7, "Sept 15"}},
       {},
       {cfg + "7: warning: date \"Sept 15\" matches no day of any year; write "
              "the month then the day, each as two digits, such as 09-15"},
       2},
      {{{7, "0915"}, {9, "03/02"}}, {}, {}, 0},
      {{{10, "DUPE"}, {11, "09/15"}},
       {},
       {cfg + "11: warning: holiday \"DUPE\" on \"09/15\" never comes: holiday "
              "\"ANNV\" on line 7 has the same day and wins"},
       2},
      {{{10, "ANNV"}, {11, "12-25"}},
       {},
       {cfg + "11: note: \"ANNV\" on 2026-12-25 takes the place of the "
              "built-in \"XMAS\""},
       0},
      {{{10, "A/B"}, {11, "10-01"}},
       {},
       {cfg + "10: warning: code \"A/B\" cannot name its screen files: it "
              "holds a directory separator",
        cfg + "10: warning: screen \"screens/A/B.ANS\" is missing (first "
              "needed 2027-10-01)",
        cfg + "10: warning: screen \"screens/A/B.ASC\" is missing (first "
              "needed 2027-10-01)",
        cfg + "10: warning: screen \"screens/A/B.RIP\" is missing (first "
              "needed 2027-10-01)"},
       2},
      {{{10, "LONE"}},
       {},
       {cfg + "11: warning: holiday \"LONE\" has no date, so it never comes; "
              "give it a date such as 09-15 or empty its code line"},
       2},
      {{{6, "ANNV "}},
       {},
       {cfg + "6: warning: code \"ANNV \" has blanks at its end; its screens "
              "are looked up with them",
        cfg + "6: warning: screen \"screens/ANNV .ANS\" is missing (first "
              "needed 2027-09-15)",
        cfg + "6: warning: screen \"screens/ANNV .ASC\" is missing (first "
              "needed 2027-09-15)",
        cfg + "6: warning: screen \"screens/ANNV .RIP\" is missing (first "
              "needed 2027-09-15)",
        cfg + "7: note: \"ANNV \" on 2027-09-15 takes the place of the "
              "built-in \"FULL\""},
       2},
      {{{2, "N0NE"}},
       {},
       {cfg + "2: warning: \"N0NE\" is taken as a file name, not as NONE; "
              "write exactly NONE (any case, nothing else on the line) for no "
              "RIP bulletin"},
       2},
      {{{2, " none"}},
       {},
       {cfg + "2: warning: \" none\" is taken as a file name, not as NONE; "
              "write exactly NONE (any case, nothing else on the line) for no "
              "RIP bulletin"},
       2},
      {{{2, "NoNe"}}, {"screens/XMAS.RIP"}, {}, 0},
      {{{5, std::string(79, '-')}}, {}, {}, 0},
      {{{5, "Page @SYSOP@ any time"}},
       {},
       {cfg + "5: warning: trailer line holds \"@SYSOP@\", which a Synchronet "
              "display file takes as an @-code, not as text"},
       2},
      {{{5, "\x01hBright, @BBS@"}},
       {},
       {cfg + "5: warning: trailer line holds \"@BBS@\", which a Synchronet "
              "display file takes as an @-code, not as text",
        cfg + "5: warning: trailer line holds \"\u263Ah\", which a Synchronet "
              "display file takes as a Ctrl-A code, not as text"},
       2},
      {{{5, "sysop@bbs.example.com @ 2400 baud, @9600@"}}, {}, {}, 0},
      {{{5, std::string(80, '-')}},
       {},
       {cfg + "5: warning: trailer line is 80 columns long; more than 79 wraps "
              "on an 80-column screen"},
       2},
      {{},
       {"screens/XMAS.RIP"},
       {cfg + "1: warning: screen \"screens/XMAS.RIP\" is missing (first "
              "needed 2026-12-25)"},
       2},
      {{{1, "art"}},
       {},
       {cfg + "1: warning: screen directory \"art/\" does not exist; every "
              "holiday bulletin would lack its screens"},
       2},
      {{{3, " bulletins\\DAILY.ANS"}},
       {},
       {cfg + "3: warning: path \" bulletins\\DAILY.ANS\" has blanks at its "
              "start; they stay part of the file name",
        cfg + "3: error: bulletin directory \" bulletins\" does not exist"},
       1},
      {{{4, "bulletins\\"}},
       {},
       {cfg + "4: error: \"bulletins\\\" names no file to write"},
       1},
      {{{2, "FEASTEL.CFG\\DAILY.RIP"}},
       {},
       {cfg + "2: error: bulletin directory \"FEASTEL.CFG\" is not a "
              "directory"},
       1},
      {{{3, ""}},
       {},
       {"FEASTEL.CFG: error: empty ANSI bulletin path (error 64); the nightly "
        "run would stop here"},
       1},
  };
  // Each case starts from the example lines, and FEASTEL.CFG is rewritten every time, so only the
  // removed files need restoring.
  for (const Case& c : cases) {
    std::vector<std::string> lines = ExampleLines();
    for (const auto& [number, text] : c.lines) lines[number - 1] = text;
    WriteFile(board_ / "FEASTEL.CFG", ConfigText(lines));
    for (const std::string& name : c.removed) {
      std::filesystem::remove(board_ / name);
    }
    std::vector<CheckFinding> findings = CheckBoard(files_, zone_, clock_);
    std::vector<std::string> printed = WithoutAnniversaryNote(findings);
    // Failures are labelled with the first replaced line's text, which is empty for the unchanged
    // case.
    std::string label = c.lines.empty() ? "" : c.lines.begin()->second;
    EXPECT_EQ(printed, c.expected) << label;
    EXPECT_EQ(CheckExitStatus(findings), c.status) << label;
    // Copied back from the source example so that the next case sees the full board.
    for (const std::string& name : c.removed) {
      std::filesystem::copy(FEASTEL_SOURCE_DIR "/examples/board/" + name,
                            board_ / name);
    }
  }
}

TEST_F(BoardCheckTest, AConfigurationTheRunCannotReadIsOneError) {
  // A single line, and then no file at all, each give exactly one error carrying the run's own
  // error number.
  WriteFile(board_ / "FEASTEL.CFG", "screens\r\n");
  std::vector<CheckFinding> findings = CheckBoard(files_, zone_, clock_);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].severity, Severity::kError);
  EXPECT_NE(findings[0].text.find("(error 62)"), std::string::npos);
  std::filesystem::remove(board_ / "FEASTEL.CFG");
  findings = CheckBoard(files_, zone_, clock_);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(findings[0].text.find("(error 53)"), std::string::npos);
  EXPECT_EQ(CheckExitStatus(findings), 1);
}

TEST_F(BoardCheckTest, DirectoriesTheUserCannotWrite) {
  WriteFile(board_ / "FEASTEL.CFG", ConfigText(ExampleLines()));
  // Each of the three bulletin lines gets the directory error; since that directory is not
  // writable, the files at the bulletin names are never looked at.
  ReadOnlyDirectory bulletins("bulletins");
  EXPECT_EQ(Check(bulletins),
            (std::vector<std::string>{
                "FEASTEL.CFG:2: error: bulletin directory \"bulletins\" cannot "
                "be written by the user running this check",
                "FEASTEL.CFG:3: error: bulletin directory \"bulletins\" cannot "
                "be written by the user running this check",
                "FEASTEL.CFG:4: error: bulletin directory \"bulletins\" cannot "
                "be written by the user running this check"}));
  // With the board directory read-only, the only finding is the trailer file error, dated by the
  // first holiday the year walk meets.
  ReadOnlyDirectory board(".");
  EXPECT_EQ(Check(board),
            (std::vector<std::string>{
                "KESTROM.DAT: error: the board directory cannot be written "
                "by the user running this check; on holidays (the first on "
                "2026-12-21) the run makes its trailer file there"}));
  // The run only reads the screens: a screen directory it may not write in
  // is no problem at all.
  ReadOnlyDirectory screens("screens");
  EXPECT_EQ(Check(screens), std::vector<std::string>{});
}

TEST_F(BoardCheckTest, ReadsTheCalendarFileAsTheRunDoes) {
  WriteFile(board_ / "FEASTEL.CFG", ConfigText(ExampleLines()));
  // The file's row for 2027-09 puts FULL and BDAY on the 15th, so the note names both codes and
  // FEASTEL.CAL. Its text differs from the filtered note, so it shows.
  WriteFile(
      board_ / "FEASTEL.CAL",
      "2027-09  6 LABO, 15 FULL+BDAY | 1-5 LABOR 6, 7-30 HALLOWEEN 61\r\n");
  EXPECT_EQ(Check(files_),
            (std::vector<std::string>{
                "FEASTEL.CFG:7: note: \"ANNV\" on 2027-09-15 takes the place "
                "of FEASTEL.CAL's \"FULL\" + \"BDAY\""}));
  WriteFile(board_ / "FEASTEL.CAL", "2027-01 this is no row\r\n");
  std::vector<std::string> lines =
      WithoutAnniversaryNote(CheckBoard(files_, zone_, clock_));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("FEASTEL.CAL:1: warning: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("; the run leaves FEASTEL.CAL out"),
            std::string::npos);
}

TEST(CheckFindingTest, SummaryAndStatus) {
  std::vector<CheckFinding> findings;
  EXPECT_EQ(FindingSummary(findings), "no problems found");
  findings.push_back({"FEASTEL.CFG", 7, Severity::kNote, "n"});
  EXPECT_EQ(CheckExitStatus(findings), 0);
  findings.push_back({"FEASTEL.CFG", 7, Severity::kWarning, "w"});
  findings.push_back({"FEASTEL.CFG", 8, Severity::kWarning, "w"});
  EXPECT_EQ(CheckExitStatus(findings), 2);
  findings.push_back({"FEASTEL.CFG", 0, Severity::kError, "e"});
  EXPECT_EQ(CheckExitStatus(findings), 1);
  EXPECT_EQ(FindingSummary(findings), "1 error, 2 warnings, 1 note");
  EXPECT_EQ(FindingLine(findings[3]), "FEASTEL.CFG: error: e");
}

}  // namespace
}  // namespace feastel
