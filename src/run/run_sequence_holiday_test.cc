// Whole holiday runs with a fixed clock on the in-memory file system:
// built-in and operator holidays, problems below "Done!", the trap, and
// hostile names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/screen_model.h"
#include "run/run_sequence.h"
#include "tests/support/fixtures.h"
#include "tests/support/memory_files.h"
#include "tests/support/model_zones.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ConfigText;
using testing::FixedClock;
using testing::kOldBulletin;
using testing::MemoryFiles;
using testing::ScriptedRandom;

class HolidayRunTest : public ::testing::Test {
 protected:
  HolidayRunTest() {
    for (const char* name : {"XMEV", "XMAS", "NYEV", "MINE"}) {
      WriteScreens("screens/", name);
    }
    for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
      files_.AddFile(std::string("bulletins/") + name, kOldBulletin);
    }
  }

  void WriteScreens(const std::string& directory, const std::string& code) {
    files_.AddFile(directory + code + ".ANS", "\x1B[32m" + code + "\r\n");
    files_.AddFile(directory + code + ".ASC", code + "\r\n");
    files_.AddFile(directory + code + ".RIP", "!|" + code + "|#\r\n");
  }

  void WriteConfig(const std::string& rip_out,
                   const std::string& user_code = "",
                   const std::string& user_date = "") {
    files_.AddFile("FEASTEL.CFG",
                   ConfigText({"screens", rip_out, "bulletins\\DAILY.ANS",
                               "bulletins\\DAILY.ASC", "Merry calling!",
                               user_code, user_date}));
  }

  int Run(LocalDate date) {
    FixedClock clock(date, 43200);
    ScriptedRandom random({0.5, 0.5});
    testing::ModelTimeZone zone;
    Platform platform{screen_, clock, random, files_, zone};
    return RunSequence(platform);
  }

  MemoryFiles files_;
  ScreenModel screen_;
};

struct DayCase {
  const char* name;
  LocalDate date;
  std::string rip_out;
  std::string ansi, ascii, rip;
};

TEST_F(HolidayRunTest, BuiltInHolidayWritesEveryBulletinAndFinishes) {
  const DayCase cases[] = {
      {"Christmas Eve, RIP off",
       {1995, 12, 24},
       "none",
       "\x1B[32mXMEV\r\nMerry calling!\r\n",
       "XMEV\r\nMerry calling!\r\n",
       kOldBulletin},
      {"Christmas Day, RIP on",
       {1995, 12, 25},
       "bulletins\\DAILY.RIP",
       "\x1B[32mXMAS\r\nMerry calling!\r\n",
       "XMAS\r\nMerry calling!\r\n",
       "!|XMAS|#\r\nMerry calling!\r\n"},
      {"New Year's Eve of 2031, RIP on",
       {2031, 12, 31},
       "bulletins\\DAILY.RIP",
       "\x1B[32mNYEV\r\nMerry calling!\r\n",
       "NYEV\r\nMerry calling!\r\n",
       "!|NYEV|#\r\nMerry calling!\r\n"},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfig(c.rip_out);
    screen_ = ScreenModel();
    EXPECT_EQ(Run(c.date), kExitDone);
    EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"), c.ansi);
    EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"), c.ascii);
    EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"), c.rip);
    EXPECT_EQ(files_.List("."), (std::vector<std::string>{
                                    "FEASTEL.CFG", "bulletins", "screens"}));
    EXPECT_EQ(screen_.RowText(13),
              std::string(29, ' ') + "Today is a Holiday!");
    EXPECT_EQ(screen_.RowText(15),
              std::string(29, ' ') + "Writing Output File");
    EXPECT_EQ(screen_.RowText(16), std::string(36, ' ') + "Done!");
    EXPECT_EQ(screen_.At(16, 37).colour, (Colour{2, 0}));
    EXPECT_EQ(screen_.RowText(17), "");
    EXPECT_EQ(screen_.colour(), (Colour{7, 0}));
    EXPECT_EQ(screen_.cursor_row(), 17);
  }
}

TEST_F(HolidayRunTest, OperatorHolidayTakesTheDayWithItsOneCode) {
  WriteConfig("bulletins\\DAILY.RIP", "MINE", "12-25");
  EXPECT_EQ(Run({1995, 12, 25}), kExitDone);
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"),
            "\x1B[32mMINE\r\nMerry calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "MINE\r\nMerry calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"),
            "!|MINE|#\r\nMerry calling!\r\n");
}

TEST_F(HolidayRunTest, ProblemsAreListedBelowDoneAndTheRunEndsWithTwo) {
  files_.AddFile(
      "FEASTEL.CFG",
      ConfigText({"screens", "bulletins\\DAILY.RIP", "bulletins\\DAILY.ANS",
                  "nowhere\\DAILY.ASC", "Merry calling!"}));
  files_.Remove("screens/XMAS.RIP");
  EXPECT_EQ(Run({1995, 12, 25}), kExitProblems);
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"),
            "\x1B[32mXMAS\r\nMerry calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"), "Merry calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"), kOldBulletin);
  EXPECT_EQ(screen_.RowText(16), std::string(36, ' ') + "Done!");
  EXPECT_EQ(screen_.RowText(17),
            "Could not write nowhere\\DAILY.ASC: No such file or directory "
            "(error 76)");
  EXPECT_EQ(screen_.RowText(18), "Missing screen screens\\XMAS.RIP");
  EXPECT_EQ(screen_.At(17, 1).colour, (Colour{7, 0}));
  EXPECT_EQ(screen_.cursor_row(), 19);
  EXPECT_EQ(files_.List("."),
            (std::vector<std::string>{"FEASTEL.CFG", "bulletins", "screens"}));
}

// A holiday on which no bulletin could be put in place ends as a failure,
// as a countdown day does: "Done!" and the problems, then status 1.
TEST_F(HolidayRunTest, NoBulletinWrittenEndsWithOne) {
  struct NothingCase {
    const char* name;
    std::string rip_out;
  };
  for (const NothingCase& c : {NothingCase{"RIP off", "none"},
                               NothingCase{"RIP on", "nowhere\\DAILY.RIP"}}) {
    SCOPED_TRACE(c.name);
    files_.AddFile("FEASTEL.CFG",
                   ConfigText({"screens", c.rip_out, "nowhere\\DAILY.ANS",
                               "nowhere\\DAILY.ASC", "Merry calling!"}));
    screen_ = ScreenModel();
    EXPECT_EQ(Run({1995, 12, 25}), kExitTrapped);
    EXPECT_EQ(screen_.RowText(16), std::string(36, ' ') + "Done!");
    EXPECT_EQ(screen_.RowText(17),
              "Could not write nowhere\\DAILY.ANS: No such file or directory "
              "(error 76)");
    for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
      EXPECT_EQ(files_.Contents(std::string("bulletins/") + name),
                kOldBulletin);
    }
  }
}

TEST_F(HolidayRunTest, TrailerFileThatCannotBeMadeGoesToTheTrap) {
  WriteConfig("bulletins\\DAILY.RIP");
  files_.AddDirectory("KESTROM.DAT");
  EXPECT_EQ(Run({1995, 12, 25}), kExitTrapped);
  EXPECT_EQ(screen_.RowText(16),
            "UNDETERMINED ERROR...  Check the documentation to be sure you "
            "installed");
  EXPECT_EQ(screen_.RowText(20), "Tell us the error # was:  75");
  EXPECT_EQ(screen_.At(16, 1).colour, (Colour{2, 0}));
  for (int row = 1; row <= kConsoleRows; ++row) {
    EXPECT_EQ(screen_.RowText(row).find("Done!"), std::string::npos);
  }
  for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
    EXPECT_EQ(files_.Contents(std::string("bulletins/") + name), kOldBulletin);
  }
}

// Every name below would start commands if it reached a command line.
TEST_F(HolidayRunTest, HostileNamesAreOnlyNames) {
  const std::string screen_dir =
      "s;touch HACK1&touch HACK2|touch HACK3>HACK4 $(touch HACK5)`touch HACK6`";
  const std::string code =
      "X;touch HACK7&$(touch HACK8)`touch HACK9`|cat>HACK10";
  const std::string ansi_out = "a;touch HACK11>b&$(touch HACK12)`touch HACK13`";
  const std::string ascii_out = "o&touch HACK14;$(touch HACK15)|x";
  const std::string rip_out = "r|touch HACK16`touch HACK17`>HACK18";
  const std::string trailer = "$(touch HACK19);`touch HACK20`";
  files_.AddDirectory(screen_dir);
  WriteScreens(screen_dir + "/", code);
  files_.AddFile("FEASTEL.CFG",
                 ConfigText({screen_dir, rip_out, ansi_out, ascii_out, trailer,
                             code, "12-20"}));

  EXPECT_EQ(Run({1995, 12, 20}), kExitDone);
  EXPECT_EQ(files_.Contents(ansi_out),
            "\x1B[32m" + code + "\r\n" + trailer + "\r\n");
  EXPECT_EQ(files_.Contents(ascii_out), code + "\r\n" + trailer + "\r\n");
  EXPECT_EQ(files_.Contents(rip_out),
            "!|" + code + "|#\r\n" + trailer + "\r\n");
  std::vector<std::string> expected{"FEASTEL.CFG", "bulletins", "screens",
                                    screen_dir,    ansi_out,    ascii_out,
                                    rip_out};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files_.List("."), expected);
  EXPECT_EQ(
      files_.List(screen_dir),
      (std::vector<std::string>{code + ".ANS", code + ".ASC", code + ".RIP"}));
}

}  // namespace
}  // namespace feastel
