// Which names Windows opens as devices and which paths never reach a file
// of the board there: the same answers on every system.
#include "platform/device_names.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(DeviceNamesTest, TheReservedNamesInAnyCaseWithAnyExtension) {
  const struct {
    const char* name;
    const char* device;  // "" for none
  } cases[] = {
      {"NUL", "NUL"},      {"nul.txt", "NUL"},
      {"NUL.ANS", "NUL"},  {"Con", "CON"},
      {"AUX", "AUX"},      {"prn.asc", "PRN"},
      {"COM1", "COM1"},    {"lpt9.rip", "LPT9"},
      {"NUL .ANS", "NUL"}, {"CONOUT$", "CONOUT$"},
      {"COM0", ""},        {"COM10", ""},
      {"NULL", ""},        {"XMAS", ""},
      {"ANUL", ""},        {"", ""},
      {".NUL", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceNamed(c.name).value_or(""), c.device) << c.name;
  }
}

TEST(DeviceNamesTest, PathsThatReachNoFileOfTheBoard) {
  const struct {
    const char* path;
    const char* says;  // part of the reason, "" for an ordinary path
  } cases[] = {
      {"NUL", "device NUL"},
      {"bulletins\\nul.txt", "device NUL"},
      {"C:\\BBS\\COM1.ANS", "device COM1"},
      {"\\\\.\\COM1", "device path"},
      {"//?/C:/BBS/DAILY.ANS", "device path"},
      {"C:DAILY.ANS", "drive-relative"},
      {"c:", "drive-relative"},
      {"C:\\BBS\\DAILY.ANS", ""},
      {"C:/BBS/DAILY.ANS", ""},
      {"bulletins\\DAILY.ANS", ""},
      {"\\\\server\\share\\DAILY.ANS", ""},
      {"NUL\\DAILY.ANS", ""},  // a folder of that name is no device
  };
  for (const auto& c : cases) {
    std::string why = WindowsPathProblem(c.path).value_or("");
    if (std::string(c.says).empty()) {
      EXPECT_EQ(why, "") << c.path;
    } else {
      EXPECT_NE(why.find(c.says), std::string::npos) << c.path << ": " << why;
    }
  }
}

}  // namespace
}  // namespace feastel
