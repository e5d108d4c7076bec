// Screens that are not regular files, through the real executable: a FIFO
// never holds the run and a device is never read without end; each is named
// with what it is, and that bulletin keeps its old content.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace feastel::testing {
namespace {

// make puts the odd screen at the given path, and what is the kind the error message must name.
struct ScreenKindCase {
  std::string name;
  std::function<void(const std::string&)> make;  // makes the screen there
  std::string what;
};

void PrintTo(const ScreenKindCase& c, std::ostream* os) { *os << c.name; }

class ScreenKindTest : public ::testing::TestWithParam<ScreenKindCase> {};

TEST_P(ScreenKindTest, NamedAsAProblemAndTheOldBulletinStays) {
  const ScreenKindCase& c = GetParam();
  std::vector<std::string> environment =
      FakeTimeEnvironment("1995-12-25 12:00:00");
  if (environment.empty()) GTEST_SKIP() << NoFakeTimeReason();
  TempDir dir;
  ::mkdir((dir / "screens").c_str(), 0777);
  ::mkdir((dir / "bulletins").c_str(), 0777);
  // The ASCII screen is an ordinary file, so DAILY.ASC is still written and only the ANSI screen
  // fails.
  WriteFile(dir / "screens/XMAS.ASC", "XMAS\r\n");
  // The old ANSI bulletin, which must outlast the failed screen.
  WriteFile(dir / "bulletins/DAILY.ANS", "old");
  c.make(dir / "screens/XMAS.ANS");
  // RIP output is NONE, so only the ANSI and ASCII bulletins are made.
  WriteFile(dir / "FEASTEL.CFG",
            ConfigText({"screens", "NONE", "bulletins\\DAILY.ANS",
                        "bulletins\\DAILY.ASC", "Merry Christmas"}));

  // The wait is bounded at 20 seconds, so a run held by the FIFO or reading /dev/zero without end
  // fails here instead of hanging.
  RunResult run =
      FinishProgram(StartProgram(FEASTEL_BINARY, dir.path(),
                                 RunOptions{environment, {}, "", -1}),
                    20);
  // Status 2: a problem is named, but the run goes on to the other bulletin.
  EXPECT_EQ(run.exit_status, 2) << run.output;
  EXPECT_NE(run.output.find("Could not read screens\\XMAS.ANS: " + c.what +
                            ", not a regular file (error 74)"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFile(dir / "bulletins/DAILY.ANS"), "old");
  // DAILY.ASC did not exist before, so it holds just the screen and the closing line, each ending
  // in CR LF.
  EXPECT_EQ(ReadFile(dir / "bulletins/DAILY.ASC"),
            "XMAS\r\nMerry Christmas\r\n");
}

// The link case is followed to /dev/zero and named as a character device, not as a link.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScreenKindTest,
    ::testing::Values(ScreenKindCase{"Fifo",
                                     [](const std::string& path) {
                                       ::mkfifo(path.c_str(), 0644);
                                     },
                                     "a FIFO"},
                      ScreenKindCase{"LinkToDevZero",
                                     [](const std::string& path) {
                                       ::symlink("/dev/zero", path.c_str());
                                     },
                                     "a character device"},
                      ScreenKindCase{
                          "Socket",
                          [](const std::string& path) {
                            // Binding leaves a socket file at the path after the descriptor is
                            // closed. The copy stops one byte short of sun_path, so the zeroed
                            // last byte ends the name.
                            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                            sockaddr_un address{};
                            address.sun_family = AF_UNIX;
                            std::strncpy(address.sun_path, path.c_str(),
                                         sizeof address.sun_path - 1);
                            ::bind(fd, reinterpret_cast<sockaddr*>(&address),
                                   sizeof address);
                            ::close(fd);
                          },
                          "a socket"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace feastel::testing
