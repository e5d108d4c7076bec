// feastel-preview: shows what feastel would make of any date, and can write
// that day's bulletins into a directory of their own. See feastel-preview(1).
#include <string>
#include <vector>

#include "output/exit_status.h"
#include "platform/files.h"
#include "platform/output_stream.h"
#include "platform/standard_streams.h"
#include "platform/stop_signals.h"
#include "platform/time_zone.h"
#include "preview/preview_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  feastel::UseBinaryStandardStreams();
  feastel::InstallStopSignals();
  feastel::OutputStream out(feastel::kStandardOutput);
  feastel::OutputStream err(feastel::kStandardError);
  feastel::SystemFiles files;
  feastel::SystemTimeZone zone;
  int status = feastel::PreviewCommand(files, zone, args, out, err);
  err.Flush();
  if (!out.Flush()) status = feastel::ExitStatusAfterLostOutput(status);
  return status;
}
