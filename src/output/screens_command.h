// feastel-screens' command line: makes the three starter screens of one
// holiday code, with the title the operator gives, in a screen directory.
#ifndef FEASTEL_OUTPUT_SCREENS_COMMAND_H_
#define FEASTEL_OUTPUT_SCREENS_COMMAND_H_

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/output_stream.h"

namespace feastel {

// Runs the command on `args` (without the program name): writes CODE.ANS,
// CODE.ASC and CODE.RIP into SCREENDIR (made with its parents if missing),
// never over a screen that exists in any letter case. Returns 0 done,
// 1 failed (nothing written when a screen exists), 64 bad arguments.
int ScreensCommand(Files& files, const std::vector<std::string>& args,
                   OutputStream& out, OutputStream& err);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_SCREENS_COMMAND_H_
