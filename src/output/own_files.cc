// Compares each bulletin path with the two files the run itself reads and
// writes, before any file is created.
#include "output/own_files.h"

#include <string>
#include <vector>

#include "board/calendar_source.h"
#include "output/trailer_file.h"
#include "platform/failure.h"

namespace feastel {

void RefuseOwnFiles(Files& files, const Config& config,
                    const std::string& trailer_path) {
  std::vector<const std::string*> outputs{&config.ansi_out, &config.ascii_out};
  if (RipEnabled(config)) outputs.push_back(&config.rip_out);
  for (const std::string* output : outputs) {
    for (const std::string& own :
         {std::string(kConfigFileName), std::string(kCalendarFileName),
          std::string(kBoardLockFileName), trailer_path}) {
      if (files.SameFile(*output, own)) {
        std::string what = *output;
        what.append(": is ").append(own);
        what.append(", a file of feastel's own, not a bulletin");
        throw RunFailure(kOwnFile, what);
      }
    }
  }
}

}  // namespace feastel
