// feastel-calendar: prints FEASTEL.CAL rows for a span of years, dated in
// the local time zone. See feastel-calendar(1).
#include <unistd.h>

#include <string>
#include <vector>

#include "almanac/calendar_command.h"
#include "platform/local_zone.h"
#include "platform/output_stream.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  feastel::OutputStream out(STDOUT_FILENO);
  feastel::OutputStream err(STDERR_FILENO);
  int status = feastel::CalendarCommand(args, out, err, feastel::LocalUtcOffset,
                                        feastel::LocalZoneName());
  if (!out.Flush() && status == 0) {
    err.Write("feastel-calendar: cannot write the rows to standard output\n");
    status = 1;
  }
  err.Flush();
  return status;
}
