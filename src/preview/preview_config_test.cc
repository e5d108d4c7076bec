// Tests for the preview's configuration: bulletins redirected by file name,
// screens found from the board directory, RIP switched as configured.
#include "preview/preview_config.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace feastel {
namespace {

TEST(BulletinNameTest, TakesWhatFollowsTheLastSeparator) {
  EXPECT_EQ(BulletinName("bulletins\\DAILY.ANS"), "DAILY.ANS");
  EXPECT_EQ(BulletinName("/srv/bbs/daily.asc"), "daily.asc");
  EXPECT_EQ(BulletinName("C:\\BBS/mixed\\BULL.RIP"), "BULL.RIP");
  EXPECT_EQ(BulletinName("PLAIN"), "PLAIN");
}

TEST(BulletinNameTest, RefusesPathsThatNameNoFile) {
  for (const char* path : {"", "bulletins\\", "out/", "..", "a\\..", "."}) {
    try {
      BulletinName(path);
      ADD_FAILURE() << path;
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.code(), kBadFileName) << path;
    }
  }
}

Config BoardConfig() {
  Config config;
  config.screen_dir = "screens\\";
  config.rip_out = "bulletins\\DAILY.RIP";
  config.ansi_out = "bulletins\\DAILY.ANS";
  config.ascii_out = "/srv/bbs/DAILY.ASC";
  config.trailer_line = "Thanks for calling!";
  config.user_holidays[0] = {"ANNV", "09-15"};
  return config;
}

TEST(PreviewConfigTest, RedirectsBulletinsAndAnchorsScreens) {
  Config preview = PreviewConfig(BoardConfig(), "/srv/bbs", "/tmp/out");
  EXPECT_EQ(preview.screen_dir, "/srv/bbs/screens\\");
  EXPECT_EQ(preview.ansi_out, "/tmp/out/DAILY.ANS");
  EXPECT_EQ(preview.ascii_out, "/tmp/out/DAILY.ASC");
  EXPECT_EQ(preview.rip_out, "/tmp/out/DAILY.RIP");
  EXPECT_EQ(preview.trailer_line, "Thanks for calling!");
  EXPECT_EQ(preview.user_holidays[0].code, "ANNV");
  EXPECT_EQ(preview.user_holidays[0].date_text, "09-15");
}

TEST(PreviewConfigTest, KeepsAnAbsoluteScreenDirectory) {
  for (const char* dir : {"/srv/screens\\", "\\srv\\screens\\", "\\"}) {
    Config board = BoardConfig();
    board.screen_dir = dir;
    EXPECT_EQ(PreviewConfig(board, "/srv/bbs", "/tmp/out").screen_dir, dir);
  }
}

TEST(PreviewConfigTest, RipStaysOffWhenOffAndOnWhenOn) {
  Config board = BoardConfig();
  board.rip_out = "None";
  EXPECT_FALSE(RipEnabled(PreviewConfig(board, "/srv/bbs", "/tmp/out")));
  // A RIP bulletin whose file name happens to be "none" is still written.
  board.rip_out = "bulletins\\none";
  Config preview = PreviewConfig(board, "/srv/bbs", "/tmp/out");
  EXPECT_TRUE(RipEnabled(preview));
  EXPECT_EQ(preview.rip_out, "/tmp/out/none");
}

// Refused rather than written wrongly: two bulletins on one file, and a
// directory name that a configured path would split at its backslash.
TEST(PreviewConfigTest, RefusesWhatItCannotWriteFaithfully) {
  struct Case {
    const char* name;
    std::string ansi, ascii, rip, board_dir, outdir;
    int code;
  };
  const Case cases[] = {
      {"same name", "a\\DAILY", "b\\DAILY", "NONE", "/srv", "/tmp/o",
       kPathAccessError},
      {"same name in another case", "a\\daily.ans", "x", "b/DAILY.ANS", "/srv",
       "/tmp/o", kPathAccessError},
      {"backslash in the board directory", "a", "b", "c", "/srv/b\\bs",
       "/tmp/o", kBadFileName},
      {"backslash in the output directory", "a", "b", "c", "/srv", "/tmp/o\\p",
       kBadFileName},
  };
  for (const Case& c : cases) {
    Config board = BoardConfig();
    board.ansi_out = c.ansi;
    board.ascii_out = c.ascii;
    board.rip_out = c.rip;
    try {
      PreviewConfig(board, c.board_dir, c.outdir);
      ADD_FAILURE() << c.name;
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.code(), c.code) << c.name;
    }
  }
}

}  // namespace
}  // namespace feastel
