// feastel-preview: what the board's configuration makes of any date or
// year, and that day's bulletins written somewhere harmless.
#ifndef FEASTEL_PREVIEW_PREVIEW_COMMAND_H_
#define FEASTEL_PREVIEW_PREVIEW_COMMAND_H_

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/output_stream.h"
#include "platform/time_zone.h"

namespace feastel {

inline constexpr int kExitUsage = 64;  // bad arguments, as sysexits.h has it

// Runs the command with `args` (the program name left out) on the
// FEASTEL.CFG of the current directory, reading and writing through `files`
// and dating in the board's zone, set up in `zone`.
// Returns the exit status: 0 done, 1 failed with a message on `err`, 2 done
// but with problems listed (missing screens, a faulty FEASTEL.CAL), 64 bad
// arguments. With --check: 0 no problems, 1 the nightly run would fail, 2
// warnings only, its findings on `out`.
int PreviewCommand(Files& files, TimeZone& zone,
                   const std::vector<std::string>& args, OutputStream& out,
                   OutputStream& err);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_PREVIEW_COMMAND_H_
