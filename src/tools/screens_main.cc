// feastel-screens: makes the starter screens of a holiday code, in its three
// forms, for the operator to draw over. See feastel-screens(1).
#include <string>
#include <vector>

#include "output/exit_status.h"
#include "output/screens_command.h"
#include "platform/files.h"
#include "platform/output_stream.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  feastel::UseBinaryStandardStreams();
  feastel::OutputStream out(feastel::kStandardOutput);
  feastel::OutputStream err(feastel::kStandardError);
  feastel::SystemFiles files;
  int status = feastel::ScreensCommand(files, args, out, err);
  err.Flush();
  if (!out.Flush()) status = feastel::ExitStatusAfterLostOutput(status);
  return status;
}
