// Compares each bulletin path with the two files the run itself reads and
// writes, before any file is created.
#include "output/own_files.h"

#include <vector>

#include "board/calendar_source.h"
#include "output/trailer_file.h"
#include "platform/failure.h"

namespace feastel {

void RefuseOwnFiles(Files& files, const Config& config) {
  std::vector<const std::string*> outputs{&config.ansi_out, &config.ascii_out};
  if (RipEnabled(config)) outputs.push_back(&config.rip_out);
  for (const std::string* output : outputs) {
    for (const char* own :
         {kConfigFileName, kCalendarFileName, kTrailerFileName}) {
      if (files.SameFile(*output, own)) {
        throw RunFailure(kOwnFile, *output + ": is " + own +
                                       ", a file of feastel's own, not a "
                                       "bulletin");
      }
    }
  }
}

}  // namespace feastel
