// The built feastel and feastel-preview on a board with its own FEASTEL.CAL:
// a row of the file decides the day, and a faulty file is reported under
// "Done!" and left out, the day decided as if it were not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// December 2026 with its own count to New Year's Day on the first 24 days.
constexpr char kDecember[] =
    "2026-12  24 XMEV, 25 XMAS, 31 NYEV | 1-23 NEWYEARS 47, 26-30 NEWYEARS 32";

// Each test gets a fresh copy of the example board in its own temporary root, with the clock faked
// to noon on December 15, 2026. environment_ is empty when the time cannot be faked, and every
// test then skips.
class CalendarFileRunTest : public ::testing::Test {
 protected:
  CalendarFileRunTest() : board_(root_ / "board") {
    std::filesystem::copy(FEASTEL_SOURCE_DIR "/examples/board", board_,
                          std::filesystem::copy_options::recursive);
    environment_ = FakeTimeEnvironment("2026-12-15 12:00:00");
  }

  // Runs feastel-preview from the board directory with the given arguments and an empty
  // environment list.
  RunResult Preview(std::vector<std::string> arguments) {
    return RunProgram(FEASTEL_PREVIEW_BINARY, board_,
                      RunOptions{{}, std::move(arguments), "", -1});
  }

  static bool Has(const RunResult& result, const std::string& text) {
    return result.output.find(text) != std::string::npos;
  }

  TempDir root_;
  std::string board_;
  std::vector<std::string> environment_;
};

TEST_F(CalendarFileRunTest, TheFilesRowDecidesTheDay) {
  if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
  // kDecember's numbers count days from December 1, so NEWYEARS 47 is January 16. On the 15th the
  // row gives 47 - 15 = 32 days, where the computed calendar would count 10 days to Christmas.
  WriteFile(board_ + "/FEASTEL.CAL",
            std::string("# a test board\r\n") + kDecember + "\r\n");
  RunResult run = RunFeastel(board_, environment_);
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC")
                .find("There are only 32 days until"),
            std::string::npos);
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC").find("New Years Day"),
            std::string::npos);

  RunResult preview = Preview({"2026-12-15"});
  EXPECT_EQ(preview.exit_status, 0);
  EXPECT_EQ(preview.output, "2026-12-15  countdown 32 days to New Years Day\n");

  RunResult year = Preview({"--year", "2026"});
  EXPECT_TRUE(Has(year,
                  "\n2026-12-15  countdown 32 days to New Years Day  "
                  "(Tuesday)\n"))
      << year.output;
  // Only December has a row in the file; the other months of 2026 are still computed for the
  // board's zone.
  EXPECT_TRUE(Has(year,
                  "\nCalendar rows for 2026: computed for EST5 (TZ) for "
                  "01-11, FEASTEL.CAL for 12.\n"))
      << year.output;
}

TEST_F(CalendarFileRunTest, AFaultyFileIsListedUnderDoneAndLeftOut) {
  if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
  WriteFile(
      board_ + "/FEASTEL.CAL",
      std::string(kDecember) + "\n# the same month again\n" + kDecember + "\n");
  RunResult run = RunFeastel(board_, environment_);
  // Status 2: the night finishes and lists its problem straight after "Done!".
  EXPECT_EQ(run.exit_status, 2) << run.output;
  const std::string problem =
      "FEASTEL.CAL line 3: 2026-12 has a row already, on line 1";
  EXPECT_NE(run.output.find("Done!\n" + problem + "\n"), std::string::npos)
      << run.output;
  // Decided as if the file were absent: the computed count to Christmas.
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC")
                .find("There are only 10 days until"),
            std::string::npos);

  RunResult preview = Preview({"2026-12-15"});
  EXPECT_EQ(preview.exit_status, 2);
  // The preview prints the day's line first and the problem after it, in the same words as the
  // nightly run.
  EXPECT_EQ(preview.output, "2026-12-15  countdown 10 days to Christmas Day\n" +
                                problem + "\n");

  RunResult year = Preview({"--year", "2026"});
  EXPECT_EQ(year.exit_status, 2);
  // With the file left out whole, not even its valid December row is used.
  EXPECT_TRUE(Has(year,
                  "\nCalendar rows for 2026: computed for EST5 (TZ) for "
                  "every month.\n"))
      << year.output;
  EXPECT_TRUE(Has(year, "\n" + problem + "\n")) << year.output;
}

// What the run makes of a FEASTEL.CAL as written: read (status 0, the file's
// count of 32 days) or faulty, left out whole and named (status 2, the
// computed count of 10 days).
struct CalendarBytesCase {
  std::string name;
  // Writes the case's FEASTEL.CAL, or something else at its path, in place of the board's own.
  std::function<void(const std::string& path)> write;
  int exit_status;
  std::string problem;  // the problem line when the status is 2
};

// Gives gtest the case's name, so a failure names the case rather than printing its fields.
void PrintTo(const CalendarBytesCase& c, std::ostream* os) { *os << c.name; }

class CalendarBytesTest
    : public CalendarFileRunTest,
      public ::testing::WithParamInterface<CalendarBytesCase> {};

TEST_P(CalendarBytesTest, ReadOrNamedNeverSilentlyLeftOut) {
  const CalendarBytesCase& c = GetParam();
  if (environment_.empty()) GTEST_SKIP() << NoFakeTimeReason();
  // Windows cannot make the link this case needs.
  if (c.name == "DanglingLink" && OnWindows())
    GTEST_SKIP() << "Wine makes neither symbolic links nor FIFOs";
  c.write(board_ + "/FEASTEL.CAL");
  RunResult run = RunFeastel(board_, environment_);
  EXPECT_EQ(run.exit_status, c.exit_status) << run.output;
  // The status picks the count to look for: 32 when the file's row was used, 10 when the file was
  // left out.
  std::string days = c.exit_status == 0 ? "32" : "10";
  EXPECT_NE(ReadFile(board_ + "/bulletins/DAILY.ASC")
                .find("There are only " + days + " days until"),
            std::string::npos);
  // An empty problem means nothing is expected after "Done!", as for a file that reads cleanly.
  if (!c.problem.empty()) {
    EXPECT_NE(run.output.find("Done!\n" + c.problem + "\n"), std::string::npos)
        << run.output;
  }
}

// Builds UTF-16 little-endian text: the byte order mark FF FE, then each byte followed by a zero
// byte. This matches UTF-16 only for ASCII input such as kDecember.
std::string Utf16(std::string_view text) {
  std::string wide = "\xFF\xFE";
  for (char c : text) wide += std::string{c, '\0'};
  return wide;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CalendarBytesTest,
    ::testing::Values(
        CalendarBytesCase{"CarriageReturnLineEnds",
                          [](const std::string& path) {
                            // Bare CR line ends throughout, with comment lines on either side of
                            // the row; the file is still read and its 32-day count used.
                            WriteFile(path, std::string("# old Mac\r") +
                                                kDecember + "\r# end\r");
                          },
                          0, ""},
        CalendarBytesCase{
            "DanglingLink",
            [](const std::string& path) {
              // The board's own FEASTEL.CAL is removed first, since create_symlink does not
              // replace an existing file.
              std::filesystem::remove(path);
              std::filesystem::create_symlink("/nonexistent/share/FEASTEL.CAL",
                                              path);
            },
            2,
            "FEASTEL.CAL: cannot be read: a symbolic link to a file that "
            "does not exist (error 53)"},
        CalendarBytesCase{
            "OverFourMebibytes",
            [](const std::string& path) {
              std::string comments;
              // Each comment line is 1003 bytes, so the loop stops after 4182 lines. That is
              // 4,194,546 bytes, just over 4 MiB (4,194,304), with the valid row after them.
              while (comments.size() <= 4 * 1024 * 1024) {
                comments += "# " + std::string(1000, '=') + "\n";
              }
              WriteFile(path, comments + kDecember + "\n");
            },
            2, "FEASTEL.CAL: is larger than 4 MiB, far more than any calendar"},
        CalendarBytesCase{
            "DeviceCode",
            [](const std::string& path) {
              // The same December with its Christmas code replaced by NUL.
              WriteFile(path,
                        "2026-12  24 XMEV, 25 NUL, 31 NYEV | 1-23 "
                        "NEWYEARS 47, 26-30 NEWYEARS 32\n");
            },
            2,
            "FEASTEL.CAL line 1: 2026-12 code \"NUL\" names the Windows device "
            "NUL, not a screen file"},
        CalendarBytesCase{"Utf16",
                          [](const std::string& path) {
                            WriteFile(path,
                                      Utf16(std::string(kDecember) + "\r\n"));
                          },
                          2,
                          "FEASTEL.CAL: is UTF-16 or other binary text, not "
                          "ASCII or UTF-8; save it as plain text"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
