// Tests for writing a day's bulletins into the preview directory with the
// real output stages, on the real file system: where every file lands, and
// that nothing of the board changes.
#include "preview/preview_day.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/failure.h"
#include "tests/support/fixtures.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FileExists;
using testing::ListDirectory;
using testing::ReadFile;
using testing::TempDir;
using testing::TreeSnapshot;
using testing::WriteFile;

class PreviewDayTest : public ::testing::Test {
 protected:
  PreviewDayTest() : board_(root_ / "board"), outdir_(root_ / "out") {
    testing::MakeBoardDirectories(board_);
    for (const char* extension : {".ANS", ".ASC", ".RIP"}) {
      WriteFile(board_ + "/screens/XMEV" + extension, "Christmas Eve\r\n");
    }
    WriteFile(board_ + "/bulletins/DAILY.ANS", "yesterday");
    config_.screen_dir = "screens\\";
    config_.rip_out = "bulletins\\DAILY.RIP";
    config_.ansi_out = "bulletins\\DAILY.ANS";
    config_.ascii_out = "bulletins\\DAILY.ASC";
    config_.trailer_line = "Thanks for calling";
  }

  std::vector<std::string> Preview(const DayOutcome& outcome,
                                   const std::string& outdir) {
    return WritePreview(files_, config_, board_, outcome, outdir);
  }

  TempDir root_;
  std::string board_;
  std::string outdir_;
  Config config_;
  SystemFiles files_;
};

TEST_F(PreviewDayTest, HolidayLandsInOutdirWithItsTrailerFileGone) {
  auto before = TreeSnapshot(board_);
  auto working_directory = std::filesystem::current_path();
  auto problems = Preview(HolidayToday{"XMEV", ""}, outdir_);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ListDirectory(outdir_),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  EXPECT_EQ(ReadFile(outdir_ + "/DAILY.ANS"),
            "Christmas Eve\r\nThanks for calling\r\n");
  EXPECT_EQ(TreeSnapshot(board_), before);
  EXPECT_EQ(std::filesystem::current_path(), working_directory);
  EXPECT_FALSE(FileExists((working_directory / "KESTROM.DAT").string()));
}

TEST_F(PreviewDayTest, CountdownWithoutRipWritesTwoBulletins) {
  config_.rip_out = "none";
  Preview(Countdown{13, CountdownLabel::kChristmas}, outdir_);
  EXPECT_EQ(ListDirectory(outdir_),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC"}));
  EXPECT_EQ(ReadFile(board_ + "/bulletins/DAILY.ANS"), "yesterday");
}

TEST_F(PreviewDayTest, ALinkInOutdirThatLeadsToTheBoardIsRefused) {
  if (feastel::testing::OnWindows())
    GTEST_SKIP() << "Wine cannot make symbolic links";
  std::filesystem::create_directory(outdir_);
  std::string real_bulletin = board_ + "/bulletins/DAILY.ANS";
  std::filesystem::create_symlink(real_bulletin, outdir_ + "/DAILY.ANS");
  try {
    Preview(Countdown{13, CountdownLabel::kChristmas}, outdir_);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPermissionDenied);
  }
  EXPECT_EQ(ReadFile(real_bulletin), "yesterday");
}

TEST_F(PreviewDayTest, ATrailerFileLinkInOutdirIsNeverFollowed) {
  if (feastel::testing::OnWindows())
    GTEST_SKIP() << "Wine cannot make symbolic links";
  std::filesystem::create_directory(outdir_);
  std::string real_bulletin = board_ + "/bulletins/DAILY.ANS";
  std::filesystem::create_symlink(real_bulletin, outdir_ + "/KESTROM.DAT");
  EXPECT_THROW(Preview(HolidayToday{"XMEV", ""}, outdir_), RunFailure);
  EXPECT_EQ(ReadFile(real_bulletin), "yesterday");
  EXPECT_TRUE(std::filesystem::is_symlink(outdir_ + "/KESTROM.DAT"));
}

TEST_F(PreviewDayTest, OutdirIsMadeWithItsParents) {
  Preview(HolidayToday{"XMEV", ""}, root_ / "no/such/dir");
  EXPECT_TRUE(FileExists(root_ / "no/such/dir/DAILY.ANS"));
}

// A parent that is a file stops the preview with the directory's failure.
TEST_F(PreviewDayTest, OutdirUnderAFileFails) {
  WriteFile(root_ / "plain", "a file");
  EXPECT_THROW(Preview(HolidayToday{"XMEV", ""}, root_ / "plain/dir"),
               RunFailure);
  EXPECT_EQ(ReadFile(root_ / "plain"), "a file");
}

}  // namespace
}  // namespace feastel
