// Tests for the holiday bulletins on the in-memory file system: exact bytes
// (written out by hand), the trailer file's life, and problems that let the
// run go on, injected where the disk cannot be made to fail.
#include "output/holiday_output.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "output/trailer_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/screen_model.h"
#include "tests/support/faulty_files.h"
#include "tests/support/fixtures.h"
#include "tests/support/memory_files.h"
#include "tests/support/model_zones.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FaultyFiles;
using testing::FileOp;
using testing::FixedClock;
using testing::kOldBulletin;
using testing::MemoryFiles;
using testing::ScriptedRandom;

class HolidayOutputTest : public ::testing::Test {
 protected:
  HolidayOutputTest() {
    for (const char* name : {"KING", "FULL", "NEWY"}) {
      std::string code = name;
      files_.AddFile("screens/" + code + ".ANS",
                     "\x1B[1;31m" + code + " ansi\r\n");
      files_.AddFile("screens/" + code + ".ASC", code + " text\r\n");
      files_.AddFile("screens/" + code + ".RIP",
                     "!|c0F|" + code + " rip|#\r\n");
    }
    for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
      files_.AddFile(std::string("bulletins/") + name, kOldBulletin);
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
    testing::ModelTimeZone zone;
    Platform platform{screen_, clock, random, faulty_, zone};
    return WriteHolidayBulletins(platform, config_, holiday, kTrailerFileName);
  }

  MemoryFiles files_;
  FaultyFiles faulty_{files_};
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
    files_.AddFile("bulletins/DAILY.RIP", kOldBulletin);
    EXPECT_TRUE(Run(c.holiday).empty());
    EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"), c.ansi);
    EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"), c.ascii);
    EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"),
              c.rip.value_or(kOldBulletin));
    EXPECT_EQ(files_.List("."),
              (std::vector<std::string>{"bulletins", "screens"}));
    EXPECT_EQ(
        files_.List("bulletins"),
        (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  }
}

TEST_F(HolidayOutputTest, RipOutWithABlankIsAPathNotTheSwitch) {
  config_.rip_out = " NONE";
  EXPECT_TRUE(Run({"NEWY", ""}).empty());
  EXPECT_EQ(files_.Contents(" NONE"),
            "!|c0F|NEWY rip|#\r\nThanks for calling!\r\n");
}

TEST_F(HolidayOutputTest, EmptyTrailerFollowsEveryScreenWithAnEmptyLine) {
  config_.trailer_line = "";
  EXPECT_TRUE(Run({"KING", "FULL"}).empty());
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "KING text\r\n\r\nFULL text\r\n\r\n");
}

TEST_F(HolidayOutputTest, ExistingTrailerFileIsOverwrittenThenRemoved) {
  files_.AddFile("KESTROM.DAT", "an old trailer that must not appear\r\n");
  EXPECT_TRUE(Run({"NEWY", ""}).empty());
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "NEWY text\r\nThanks for calling!\r\n");
  EXPECT_FALSE(files_.Exists("KESTROM.DAT"));
}

TEST_F(HolidayOutputTest, StatusLinesAreGreenWithoutClearingTheScreen) {
  screen_.SetCursor(1, 1);
  screen_.Print("left from before");
  Run({"NEWY", ""});
  EXPECT_EQ(screen_.RowText(1), "left from before");
  EXPECT_EQ(screen_.RowText(13), std::string(29, ' ') + "Today is a Holiday!");
  EXPECT_EQ(screen_.RowText(14), std::string(29, ' ') + "Code: NEWY");
  EXPECT_EQ(screen_.RowText(15), std::string(29, ' ') + "Writing Output File");
  EXPECT_EQ(screen_.At(13, 30).colour, (Colour{2, 0}));
  EXPECT_EQ(screen_.At(15, 48).colour, (Colour{2, 0}));
  EXPECT_EQ(screen_.colour(), (Colour{2, 0}));
  EXPECT_EQ(screen_.cursor_row(), 16);
  EXPECT_EQ(screen_.cursor_column(), 1);
}

// The day's codes stand on the row between the two status lines, cut at
// the screen's edge, so that no other line moves.
TEST_F(HolidayOutputTest, CodesStandBetweenTheStatusLines) {
  struct CodesCase {
    HolidayToday holiday;
    std::string row;
  };
  const CodesCase cases[] = {
      {{"KING", "FULL"}, "Codes: KING + FULL"},
      {{std::string(60, 'L'), ""}, "Code: " + std::string(45, 'L')},
  };
  for (const CodesCase& c : cases) {
    SCOPED_TRACE(c.row);
    screen_ = ScreenModel();
    Run(c.holiday);
    EXPECT_EQ(screen_.RowText(13),
              std::string(29, ' ') + "Today is a Holiday!");
    EXPECT_EQ(screen_.RowText(14), std::string(29, ' ') + c.row);
    EXPECT_EQ(screen_.At(14, 30).colour, (Colour{2, 0}));
    EXPECT_EQ(screen_.RowText(15),
              std::string(29, ' ') + "Writing Output File");
    EXPECT_EQ(screen_.RowText(16), "");
  }
}

std::string Sauce() {
  std::string record = "SAUCE00King Day art";
  record.resize(128, ' ');
  return record;
}

TEST_F(HolidayOutputTest, ScreensEndAtTheirEndOfFileMark) {
  files_.AddFile("screens/KING.ANS", "\x1B[1;31mKING ansi\r\n\x1A" + Sauce());
  files_.AddFile("screens/FULL.ANS", "\x1B[1;31mFULL ansi\r\n\x1A");
  files_.AddFile("screens/KING.ASC",
                 "KING text\r\n\x1A"
                 "COMNT" +
                     std::string(64, 'c') + Sauce());
  EXPECT_TRUE(Run({"KING", "FULL"}).empty());
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"),
            "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
            "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "KING text\r\nThanks for calling!\r\nFULL text\r\nThanks for "
            "calling!\r\n");
}

TEST_F(HolidayOutputTest, ScreenNamesAreMatchedIgnoringCase) {
  files_.AddFile("screens/king.ans", files_.Contents("screens/KING.ANS"));
  files_.Remove("screens/KING.ANS");
  files_.AddFile("screens/Full.Rip", files_.Contents("screens/FULL.RIP"));
  files_.Remove("screens/FULL.RIP");
  EXPECT_TRUE(Run({"KING", "FULL"}).empty());
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"),
            "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
            "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"),
            "!|c0F|KING rip|#\r\nThanks for calling!\r\n"
            "!|c0F|FULL rip|#\r\nThanks for calling!\r\n");
}

TEST_F(HolidayOutputTest, MissingScreenIsNamedAndTheRestIsWritten) {
  files_.Remove("screens/FULL.ASC");
  EXPECT_EQ(Run({"KING", "FULL"}),
            std::vector<std::string>{"Missing screen screens\\FULL.ASC"});
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "KING text\r\nThanks for calling!\r\nThanks for calling!\r\n");
  EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"),
            "!|c0F|KING rip|#\r\nThanks for calling!\r\n"
            "!|c0F|FULL rip|#\r\nThanks for calling!\r\n");
  EXPECT_FALSE(files_.Exists("KESTROM.DAT"));
}

struct UnwritableCase {
  const char* name;
  std::string ascii_out;
  std::string problem;
};

TEST_F(HolidayOutputTest, UnwritableBulletinIsNamedAndTheOthersComplete) {
  files_.AddDirectory("bulletins/DIR.ASC");
  faulty_.FailOn(FileOp::kCommit, "bulletins/FULL.ASC", kDiskFull);
  faulty_.FailOn(FileOp::kWrite, "bulletins/BAD.ASC", kDeviceIoError);
  const UnwritableCase cases[] = {
      {"no such directory", "nowhere\\DAILY.ASC",
       "Could not write nowhere\\DAILY.ASC: No such file or directory "
       "(error 76)"},
      {"a directory", "bulletins\\DIR.ASC",
       "Could not write bulletins\\DIR.ASC: Is a directory (error 75)"},
      {"a full disk when put in place", "bulletins\\FULL.ASC",
       "Could not write bulletins\\FULL.ASC: injected failure (error 61)"},
      {"a failing write", "bulletins\\BAD.ASC",
       "Could not write bulletins\\BAD.ASC: injected failure (error 57)"},
  };
  for (const UnwritableCase& c : cases) {
    SCOPED_TRACE(c.name);
    config_.ascii_out = c.ascii_out;
    EXPECT_EQ(Run({"NEWY", ""}), std::vector<std::string>{c.problem});
    EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"),
              "\x1B[1;31mNEWY ansi\r\nThanks for calling!\r\n");
    EXPECT_EQ(files_.Contents("bulletins/DAILY.RIP"),
              "!|c0F|NEWY rip|#\r\nThanks for calling!\r\n");
    EXPECT_FALSE(files_.Exists("KESTROM.DAT"));
    EXPECT_FALSE(files_.Snapshot().contains(files_.Absolute(c.ascii_out)));
  }
}

TEST_F(HolidayOutputTest, BulletinThatFailsPartwayKeepsItsOldContent) {
  faulty_.FailOn(FileOp::kRead, "screens/FULL.ANS", kDeviceIoError);
  EXPECT_EQ(
      Run({"KING", "FULL"}),
      std::vector<std::string>{
          "Could not read screens\\FULL.ANS: injected failure (error 57)"});
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"), kOldBulletin);
  EXPECT_EQ(files_.List("bulletins"),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "KING text\r\nThanks for calling!\r\nFULL text\r\nThanks for "
            "calling!\r\n");
}

TEST_F(HolidayOutputTest, TrailerFileThatCannotBeMadeStopsBeforeAnyBulletin) {
  files_.AddDirectory("KESTROM.DAT");
  try {
    Run({"NEWY", ""});
    FAIL() << "no failure thrown";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPathAccessError);
  }
  for (const char* name : {"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}) {
    EXPECT_EQ(files_.Contents(std::string("bulletins/") + name), kOldBulletin);
  }
}

// A screen that is there but cannot be opened is no missing screen: its
// bulletin keeps the old content rather than go out without it.
TEST_F(HolidayOutputTest, ScreenThatCannotBeOpenedIsNamedAndItsBulletinKept) {
  faulty_.FailOn(FileOp::kOpen, "screens\\FULL.ASC", kPermissionDenied);
  EXPECT_EQ(
      Run({"KING", "FULL"}),
      std::vector<std::string>{
          "Could not read screens\\FULL.ASC: injected failure (error 70)"});
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"), kOldBulletin);
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"),
            "\x1B[1;31mKING ansi\r\nThanks for calling!\r\n"
            "\x1B[1;31mFULL ansi\r\nThanks for calling!\r\n");
  EXPECT_FALSE(files_.Exists("KESTROM.DAT"));
}

TEST_F(HolidayOutputTest, TrailerFileThatCannotBeRemovedIsNamed) {
  faulty_.FailOn(FileOp::kRemove, "KESTROM.DAT", kPermissionDenied);
  EXPECT_EQ(Run({"NEWY", ""}),
            std::vector<std::string>{
                "Could not delete KESTROM.DAT: injected failure (error 70)"});
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "NEWY text\r\nThanks for calling!\r\n");
}

// Runs out of memory when a screen is looked up, as a join might anywhere.
class OutOfMemoryFiles : public FaultyFiles {
 public:
  using FaultyFiles::FaultyFiles;
  std::optional<std::string> FindIgnoringCase(const std::string&) override {
    throw std::bad_alloc();
  }
};

// Whatever ends the joins, on its way to the trap, takes KESTROM.DAT along.
TEST_F(HolidayOutputTest, FailureOnTheWayToTheTrapLeavesNoTrailerFile) {
  FixedClock clock({1995, 1, 16});
  ScriptedRandom random({});
  OutOfMemoryFiles files(files_);
  testing::ModelTimeZone zone;
  Platform platform{screen_, clock, random, files, zone};
  EXPECT_THROW(WriteHolidayBulletins(platform, config_, {"KING", "FULL"},
                                     kTrailerFileName),
               std::bad_alloc);
  EXPECT_FALSE(files_.Exists("KESTROM.DAT"));
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"), kOldBulletin);
}

// Notes the paths made as the program's own files.
class OwnFileRecorder : public FaultyFiles {
 public:
  using FaultyFiles::FaultyFiles;
  std::unique_ptr<OutputFile> CreateOwnFile(const std::string& path) override {
    own_files.push_back(path);
    return FaultyFiles::CreateOwnFile(path);
  }
  std::vector<std::string> own_files;
};

// The trailer file is made where it is asked for, as the program's own file
// (never through a link), and taken away again.
TEST_F(HolidayOutputTest, TrailerFileIsMadeAsTheProgramsOwnFile) {
  files_.AddDirectory("/preview");
  FixedClock clock({1995, 1, 16});
  ScriptedRandom random({});
  OwnFileRecorder files(files_);
  testing::ModelTimeZone zone;
  Platform platform{screen_, clock, random, files, zone};
  EXPECT_TRUE(WriteHolidayBulletins(platform, config_, {"NEWY", ""},
                                    "/preview/KESTROM.DAT")
                  .empty());
  EXPECT_EQ(files.own_files, std::vector<std::string>{"/preview/KESTROM.DAT"});
  EXPECT_EQ(files_.Removed(), std::vector<std::string>{"/preview/KESTROM.DAT"});
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ASC"),
            "NEWY text\r\nThanks for calling!\r\n");
}

// A screen that is there but cannot be read, a directory in its place,
// keeps the old bulletin and is named as the file that failed.
TEST_F(HolidayOutputTest, ScreenThatIsADirectoryKeepsTheOldBulletin) {
  files_.Remove("screens/FULL.ANS");
  files_.AddDirectory("screens/FULL.ANS");
  EXPECT_EQ(Run({"KING", "FULL"}),
            std::vector<std::string>{
                "Could not read screens\\FULL.ANS: Is a directory (error 75)"});
  EXPECT_EQ(files_.Contents("bulletins/DAILY.ANS"), kOldBulletin);
}

}  // namespace
}  // namespace feastel
