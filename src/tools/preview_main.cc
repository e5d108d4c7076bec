// feastel-preview: shows what feastel would make of any date, and can write
// that day's bulletins into a directory of their own. See feastel-preview(1).
#include <unistd.h>

#include <string>
#include <vector>

#include "output/exit_status.h"
#include "platform/output_stream.h"
#include "platform/stop_signals.h"
#include "preview/preview_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  feastel::InstallStopSignals();
  feastel::OutputStream out(STDOUT_FILENO);
  feastel::OutputStream err(STDERR_FILENO);
  int status = feastel::PreviewCommand(args, out, err);
  err.Flush();
  if (!out.Flush()) status = feastel::ExitStatusAfterLostOutput(status);
  return status;
}
