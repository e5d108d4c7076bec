// feastel-calendar: prints FEASTEL.CAL rows for a span of years, dated in
// the local time zone. See feastel-calendar(1).
#include <string>
#include <vector>

#include "almanac/calendar_command.h"
#include "platform/files.h"
#include "platform/output_stream.h"
#include "platform/standard_streams.h"
#include "platform/stop_signals.h"
#include "platform/time_zone.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  feastel::IgnoreBrokenPipe();  // "| head -1" is a failed write, status 1
  feastel::UseBinaryStandardStreams();
  feastel::OutputStream out(feastel::kStandardOutput);
  feastel::OutputStream err(feastel::kStandardError);
  feastel::SystemTimeZone zone;
  feastel::SystemFiles files;
  int status = feastel::CalendarCommand(args, out, err, zone, files);
  if (!out.Flush() && status == 0) {
    err.Write("feastel-calendar: cannot write the rows to standard output\n");
    status = 1;
  }
  err.Flush();
  return status;
}
