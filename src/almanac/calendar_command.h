// feastel-calendar's command line: FIRST [LAST], --help, --version.
#ifndef FEASTEL_ALMANAC_CALENDAR_COMMAND_H_
#define FEASTEL_ALMANAC_CALENDAR_COMMAND_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/output_stream.h"
#include "platform/time_zone.h"

namespace feastel {

inline constexpr int kCalendarExitUsage = 64;

// Runs the command on `args` (without the program name), printing the
// listing, dated in `zone`, to `out` and problems to `err`, reading a
// --calendar file through `files`; returns the exit status: 0 done, 1
// failed (a --calendar file that cannot be read or is faulty), 64 bad
// arguments or a TZ the system does not know.
int CalendarCommand(const std::vector<std::string>& args, OutputStream& out,
                    OutputStream& err, TimeZone& zone, Files& files);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_CALENDAR_COMMAND_H_
