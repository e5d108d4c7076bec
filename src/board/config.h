// FEASTEL.CFG, the program's only settings: 31 positional lines read once
// per run into Config, exactly as written.
#ifndef FEASTEL_BOARD_CONFIG_H_
#define FEASTEL_BOARD_CONFIG_H_

#include <array>
#include <cstddef>
#include <string>

#include "platform/files.h"

namespace feastel {

inline constexpr char kConfigFileName[] = "FEASTEL.CFG";
inline constexpr int kConfigLines = 31;
inline constexpr int kUserHolidayCount = 13;
inline constexpr std::size_t kMaxConfigLineLength = 64 * 1024;

// Operator-defined holiday k: code on line 2k + 4, date text on 2k + 5.
struct UserHoliday {
  std::string code;
  std::string date_text;
};

struct Config {
  std::string screen_dir;    // line 1, ending in a backslash; empty: board dir
  std::string rip_out;       // line 2, or NONE in any case for no RIP file
  std::string ansi_out;      // line 3
  std::string ascii_out;     // line 4
  std::string trailer_line;  // line 5
  std::array<UserHoliday, kUserHolidayCount> user_holidays;
};

// Parses the first 31 lines of a configuration. Lines end in CR LF or a lone
// LF; a last line without an end counts. Throws RunFailure 62 when there are
// fewer than 31 lines, 50 for a line over 64 KiB, 64 for an empty output path.
Config ParseConfig(InputFile& file);

// Reads FEASTEL.CFG from the current directory. Throws RunFailure 53 when
// it is missing, its text naming the directory looked in; 62 says how many
// lines were found.
Config ReadConfig(Files& files);

// False when RipOut, upper-cased, is exactly "NONE".
bool RipEnabled(const Config& config);

}  // namespace feastel

#endif  // FEASTEL_BOARD_CONFIG_H_
