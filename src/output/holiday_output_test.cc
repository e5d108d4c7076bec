// Tests for the holiday bulletins on the real file system: exact bytes (written
// out by hand), the trailer file's life, and problems that let the run go on.
#include "output/holiday_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/screen_model.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FileExists;
using testing::FixedClock;
using testing::ListDirectory;
using testing::ReadFile;
using testing::ScopedChdir;
using testing::ScriptedRandom;
using testing::TempDir;
using testing::WriteFile;

constexpr char kOldBulletin[] = "yesterday's bulletin\r\n";

class HolidayOutputTest : public ::testing::Test {
 protected:
  HolidayOutputTest() : chdir_(dir_.path()) {
    ::mkdir("screens", 0777);
    ::mkdir("bulletins", 0777);
    for (const char* name : {"KING", "FULL", "NEWY"}) {
      std::string code = name;
      WriteFile("screens/" + code + ".ANS", "\x1B[1;31m" + code + " ansi\r\n");
      WriteFile("screens/" + code + ".ASC", code + " text\r\n");
      WriteFile("screens/" + code + ".RIP", "!|c0F|" + code + " rip|#\r\n");
    }
    for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
      WriteFile(std::string("bulletins/") + name, kOldBulletin);
    }
    config_.screen_dir = "screens\\";
    config_.rip_out = "bulletins\\DAILY.RIP";
    config_.ansi_out = "bulletins\\DAILY.ANS";
    config_.ascii_out = "bulletins\\DAILY.ASC";
    config_.trailer_line = "Thanks for calling!";
  }

  std::vector<std::string> Run(const HolidayToday& holiday) {
    FixedClock clock({1995, 1, 16});
    ScriptedRandom random({});
    PosixFiles files;
    Platform platform{screen_, clock, random, files};
    return HolidayOutput(platform, config_, holiday);
  }

  TempDir dir_;
  ScopedChdir chdir_;
  Config config_;
  ScreenModel screen_;
};

struct BytesCase {
  const char* name;
  HolidayToday holiday;
  std::string rip_out;
  std::string ansi, ascii;
  std::optional<std::string> rip;  // nothing: DAILY.RIP is left alone
};

TEST_F(HolidayOutputTest, EachBulletinIsItsScreensEachFollowedByTheTrailer) {
  const BytesCase cases[] = {
      {"two codes, RIP on",
       {"KING", "FULL"},
       "bulletins\\DAILY.RIP",
       "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
       "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n",
       "KING text\r\nThanks for calling!\r\nFULL text\r\nThanks for "
       "calling!\r\n",
       "!|c0F|KING rip|#\r\nThanks for calling!\r\n"
       "!|c0F|FULL rip|#\r\nThanks for calling!\r\n"},
      {"two codes, RIP off",
       {"KING", "FULL"},
       "None",
       "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
       "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n",
       "KING text\r\nThanks for calling!\r\nFULL text\r\nThanks for "
       "calling!\r\n",
       std::nullopt},
      {"one code, RIP on",
       {"NEWY", ""},
       "bulletins\\DAILY.RIP",
       "\x1B[1;31mNEWY ansi\r\nThanks for calling!\r\n",
       "NEWY text\r\nThanks for calling!\r\n",
       "!|c0F|NEWY rip|#\r\nThanks for calling!\r\n"},
      {"one code, RIP off",
       {"NEWY", ""},
       "NONE",
       "\x1B[1;31mNEWY ansi\r\nThanks for calling!\r\n",
       "NEWY text\r\nThanks for calling!\r\n",
       std::nullopt},
  };
  for (const BytesCase& c : cases) {
    SCOPED_TRACE(c.name);
    config_.rip_out = c.rip_out;
    WriteFile("bulletins/DAILY.RIP", kOldBulletin);
    EXPECT_TRUE(Run(c.holiday).empty());
    EXPECT_EQ(ReadFile("bulletins/DAILY.ANS"), c.ansi);
    EXPECT_EQ(ReadFile("bulletins/DAILY.ASC"), c.ascii);
    EXPECT_EQ(ReadFile("bulletins/DAILY.RIP"), c.rip.value_or(kOldBulletin));
    EXPECT_EQ(ListDirectory("."),
              (std::vector<std::string>{"bulletins", "screens"}));
    EXPECT_EQ(
        ListDirectory("bulletins"),
        (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  }
}

TEST_F(HolidayOutputTest, RipOutWithABlankIsAPathNotTheSwitch) {
  config_.rip_out = " NONE";
  EXPECT_TRUE(Run({"NEWY", ""}).empty());
  EXPECT_EQ(ReadFile(" NONE"), "!|c0F|NEWY rip|#\r\nThanks for calling!\r\n");
}

TEST_F(HolidayOutputTest, EmptyTrailerFollowsEveryScreenWithAnEmptyLine) {
  config_.trailer_line = "";
  EXPECT_TRUE(Run({"KING", "FULL"}).empty());
  EXPECT_EQ(ReadFile("bulletins/DAILY.ASC"),
            "KING text\r\n\r\nFULL text\r\n\r\n");
}

TEST_F(HolidayOutputTest, ExistingTrailerFileIsOverwrittenThenRemoved) {
  WriteFile("KESTROM.DAT", "an old trailer that must not appear\r\n");
  EXPECT_TRUE(Run({"NEWY", ""}).empty());
  EXPECT_EQ(ReadFile("bulletins/DAILY.ASC"),
            "NEWY text\r\nThanks for calling!\r\n");
  EXPECT_FALSE(FileExists("KESTROM.DAT"));
}

TEST_F(HolidayOutputTest, StatusLinesAreGreenWithoutClearingTheScreen) {
  screen_.SetCursor(1, 1);
  screen_.Print("left from before");
  Run({"NEWY", ""});
  EXPECT_EQ(screen_.RowText(1), "left from before");
  EXPECT_EQ(screen_.RowText(13), std::string(29, ' ') + "Today is a Holiday!");
  EXPECT_EQ(screen_.RowText(14), "");
  EXPECT_EQ(screen_.RowText(15), std::string(29, ' ') + "Writing Output File");
  EXPECT_EQ(screen_.At(13, 30).colour, (Colour{2, 0}));
  EXPECT_EQ(screen_.At(15, 48).colour, (Colour{2, 0}));
  EXPECT_EQ(screen_.colour(), (Colour{2, 0}));
  EXPECT_EQ(screen_.cursor_row(), 16);
  EXPECT_EQ(screen_.cursor_column(), 1);
}

std::string Sauce() {
  std::string record = "SAUCE00King Day art";
  record.resize(128, ' ');
  return record;
}

TEST_F(HolidayOutputTest, ScreensEndAtTheirEndOfFileMark) {
  WriteFile("screens/KING.ANS", "\x1B[1;31mKING ansi\r\n\x1A" + Sauce());
  WriteFile("screens/FULL.ANS", "\x1B[1;31mFULL ansi\r\n\x1A");
  WriteFile("screens/KING.ASC",
            "KING text\r\n\x1A"
            "COMNT" +
                std::string(64, 'c') + Sauce());
  EXPECT_TRUE(Run({"KING", "FULL"}).empty());
  EXPECT_EQ(ReadFile("bulletins/DAILY.ANS"),
            "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
            "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n");
  EXPECT_EQ(ReadFile("bulletins/DAILY.ASC"),
            "KING text\r\nThanks for calling!\r\nFULL text\r\nThanks for "
            "calling!\r\n");
}

TEST_F(HolidayOutputTest, ScreenNamesAreMatchedIgnoringCase) {
  ::rename("screens/KING.ANS", "screens/king.ans");
  ::rename("screens/FULL.RIP", "screens/Full.Rip");
  EXPECT_TRUE(Run({"KING", "FULL"}).empty());
  EXPECT_EQ(ReadFile("bulletins/DAILY.ANS"),
            "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
            "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n");
  EXPECT_EQ(ReadFile("bulletins/DAILY.RIP"),
            "!|c0F|KING rip|#\r\nThanks for calling!\r\n"
            "!|c0F|FULL rip|#\r\nThanks for calling!\r\n");
}

TEST_F(HolidayOutputTest, MissingScreenIsNamedAndTheRestIsWritten) {
  ::unlink("screens/FULL.ASC");
  EXPECT_EQ(Run({"KING", "FULL"}),
            std::vector<std::string>{"Missing screen screens\\FULL.ASC"});
  EXPECT_EQ(ReadFile("bulletins/DAILY.ASC"),
            "KING text\r\nThanks for calling!\r\nThanks for calling!\r\n");
  EXPECT_EQ(ReadFile("bulletins/DAILY.RIP"),
            "!|c0F|KING rip|#\r\nThanks for calling!\r\n"
            "!|c0F|FULL rip|#\r\nThanks for calling!\r\n");
  EXPECT_FALSE(FileExists("KESTROM.DAT"));
}

struct UnwritableCase {
  const char* name;
  std::string ascii_out;
  std::string problem;
};

TEST_F(HolidayOutputTest, UnwritableBulletinIsNamedAndTheOthersComplete) {
  ::mkdir("bulletins/DIR.ASC", 0777);
  const UnwritableCase cases[] = {
      {"no such directory", "nowhere\\DAILY.ASC",
       "Could not write nowhere\\DAILY.ASC: No such file or directory "
       "(error 76)"},
      {"a directory", "bulletins\\DIR.ASC",
       "Could not write bulletins\\DIR.ASC: Is a directory (error 75)"},
      {"a full disk", "/dev/full",
       "Could not write /dev/full: No space left on device (error 61)"},
  };
  for (const UnwritableCase& c : cases) {
    SCOPED_TRACE(c.name);
    config_.ascii_out = c.ascii_out;
    EXPECT_EQ(Run({"NEWY", ""}), std::vector<std::string>{c.problem});
    EXPECT_EQ(ReadFile("bulletins/DAILY.ANS"),
              "\x1B[1;31mNEWY ansi\r\nThanks for calling!\r\n");
    EXPECT_EQ(ReadFile("bulletins/DAILY.RIP"),
              "!|c0F|NEWY rip|#\r\nThanks for calling!\r\n");
    EXPECT_FALSE(FileExists("KESTROM.DAT"));
  }
}

TEST_F(HolidayOutputTest, BulletinThatFailsPartwayKeepsItsOldContent) {
  ::unlink("screens/FULL.ANS");
  ::mkdir("screens/FULL.ANS", 0777);  // there, but cannot be read
  EXPECT_EQ(Run({"KING", "FULL"}),
            std::vector<std::string>{
                "Could not read screens\\FULL.ANS: Is a directory (error 75)"});
  EXPECT_EQ(ReadFile("bulletins/DAILY.ANS"), kOldBulletin);
  EXPECT_EQ(ListDirectory("bulletins"),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  EXPECT_EQ(ReadFile("bulletins/DAILY.ASC"),
            "KING text\r\nThanks for calling!\r\nFULL text\r\nThanks for "
            "calling!\r\n");
}

TEST_F(HolidayOutputTest, TrailerFileThatCannotBeMadeStopsBeforeAnyBulletin) {
  ::mkdir("KESTROM.DAT", 0777);
  try {
    Run({"NEWY", ""});
    FAIL() << "no failure thrown";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPathAccessError);
  }
  for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
    EXPECT_EQ(ReadFile(std::string("bulletins/") + name), kOldBulletin);
  }
}

// Runs out of memory when a screen is looked up, as a join might anywhere.
class OutOfMemoryFiles : public PosixFiles {
 public:
  std::optional<std::string> FindIgnoringCase(const std::string&) override {
    throw std::bad_alloc();
  }
};

// Whatever ends the joins, on its way to the trap, takes KESTROM.DAT along.
TEST_F(HolidayOutputTest, FailureOnTheWayToTheTrapLeavesNoTrailerFile) {
  FixedClock clock({1995, 1, 16});
  ScriptedRandom random({});
  OutOfMemoryFiles files;
  Platform platform{screen_, clock, random, files};
  EXPECT_THROW(HolidayOutput(platform, config_, {"KING", "FULL"}),
               std::bad_alloc);
  EXPECT_FALSE(FileExists("KESTROM.DAT"));
  EXPECT_EQ(ReadFile("bulletins/DAILY.ANS"), kOldBulletin);
}

}  // namespace
}  // namespace feastel
