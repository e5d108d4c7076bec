// Tests for writing a day's bulletins into the preview directory. Stand-in
// output steps do what the real ones do with files (the trailer file in the
// working directory, screens read from ScreenDir, bulletins at the configured
// paths), so that the test sees where each of them lands.
#include "preview/preview_day.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/failure.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::FileExists;
using testing::ListDirectory;
using testing::ReadFile;
using testing::ScopedChdir;
using testing::TempDir;
using testing::TreeSnapshot;
using testing::WriteFile;

std::string Get(Files& files, const std::string& path) {
  auto file = files.OpenForReading(path);
  std::string bytes(4096, '\0');
  bytes.resize(file->Read(bytes.data(), bytes.size()));
  return bytes;
}

std::vector<std::string> JoinScreens(Platform& platform, const Config& config,
                                     const HolidayToday& holiday) {
  ReplaceFile(platform.files, "KESTROM.DAT", config.trailer_line + "\r\n");
  std::string trailer = Get(platform.files, "KESTROM.DAT");
  std::string screen =
      Get(platform.files, config.screen_dir + holiday.code + ".ANS");
  ReplaceFile(platform.files, config.ansi_out, screen + trailer);
  ReplaceFile(platform.files, config.ascii_out, screen + trailer);
  if (RipEnabled(config))
    ReplaceFile(platform.files, config.rip_out, screen + trailer);
  platform.files.Remove("KESTROM.DAT");
  return {};
}

void DrawBox(Platform& platform, const Config& config, const LayoutPick&,
             const Countdown& countdown) {
  std::string box = std::to_string(countdown.days) + " days\r\n";
  ReplaceFile(platform.files, config.ansi_out, box);
  ReplaceFile(platform.files, config.ascii_out, box);
  if (RipEnabled(config)) ReplaceFile(platform.files, config.rip_out, box);
}

const BulletinSteps kStandIns{DrawBox, JoinScreens};

class PreviewDayTest : public ::testing::Test {
 protected:
  PreviewDayTest() : board_(root_ / "board"), outdir_(root_ / "out") {
    std::filesystem::create_directories(board_ + "/screens");
    std::filesystem::create_directories(board_ + "/bulletins");
    WriteFile(board_ + "/screens/XMEV.ANS", "Christmas Eve\r\n");
    WriteFile(board_ + "/bulletins/DAILY.ANS", "yesterday");
    config_.screen_dir = "screens\\";
    config_.rip_out = "bulletins\\DAILY.RIP";
    config_.ansi_out = "bulletins\\DAILY.ANS";
    config_.ascii_out = "bulletins\\DAILY.ASC";
    config_.trailer_line = "Thanks for calling";
  }

  TempDir root_;
  std::string board_;
  std::string outdir_;
  Config config_;
};

TEST_F(PreviewDayTest, HolidayLandsInOutdirWithItsTrailerFileGone) {
  ScopedChdir at_board(board_);
  auto before = TreeSnapshot(board_);
  auto problems = WritePreview(config_, HolidayToday{"XMEV", ""},
                               {2026, 12, 24}, outdir_, kStandIns);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(ListDirectory(outdir_),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC", "DAILY.RIP"}));
  EXPECT_EQ(ReadFile(outdir_ + "/DAILY.ANS"),
            "Christmas Eve\r\nThanks for calling\r\n");
  EXPECT_EQ(TreeSnapshot(board_), before);
  EXPECT_EQ(std::filesystem::current_path(), board_);
}

TEST_F(PreviewDayTest, CountdownWithoutRipWritesTwoBulletins) {
  config_.rip_out = "none";
  ScopedChdir at_board(board_);
  WritePreview(config_, Countdown{13, CountdownLabel::kChristmas},
               {2026, 12, 12}, outdir_, kStandIns);
  EXPECT_EQ(ListDirectory(outdir_),
            (std::vector<std::string>{"DAILY.ANS", "DAILY.ASC"}));
  EXPECT_EQ(ReadFile(board_ + "/bulletins/DAILY.ANS"), "yesterday");
}

TEST_F(PreviewDayTest, AStepThatReachesForTheBoardIsStopped) {
  BulletinSteps rogue = kStandIns;
  std::string real_bulletin = board_ + "/bulletins/DAILY.ANS";
  rogue.countdown = [&](Platform& platform, const Config&, const LayoutPick&,
                        const Countdown&) {
    ReplaceFile(platform.files, real_bulletin, "overwritten");
  };
  ScopedChdir at_board(board_);
  try {
    WritePreview(config_, Countdown{13, CountdownLabel::kChristmas},
                 {2026, 12, 12}, outdir_, rogue);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPermissionDenied);
  }
  EXPECT_EQ(ReadFile(real_bulletin), "yesterday");
  EXPECT_EQ(std::filesystem::current_path(), board_);
}

TEST_F(PreviewDayTest, OutdirMustHaveAParent) {
  ScopedChdir at_board(board_);
  try {
    WritePreview(config_, HolidayToday{"XMEV", ""}, {2026, 12, 24},
                 root_ / "no/such/dir", kStandIns);
    ADD_FAILURE() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kPathNotFound);
  }
  EXPECT_FALSE(FileExists(root_ / "no"));
}

}  // namespace
}  // namespace feastel
