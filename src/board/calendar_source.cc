// Opens FEASTEL.CAL the way FEASTEL.CFG is opened, its name in any letter
// case; a board without one is no failure.
#include "board/calendar_source.h"

#include "platform/failure.h"

namespace feastel {

std::unique_ptr<InputFile> OpenCalendarFile(Files& files) {
  std::string name = kCalendarFileName;
  try {
    name = files.FindIgnoringCase(kCalendarFileName).value_or(name);
    return files.OpenForReading(name);
  } catch (const RunFailure& failure) {
    if (failure.code() != kFileNotFound) throw;
    // A link left dangling (a calendar on an unmounted share) is a file
    // the board meant to have, not the absence of one.
    if (!files.IsLink(name)) return nullptr;
    throw RunFailure(kFileNotFound,
                     name + ": a symbolic link to a file that does not exist");
  }
}

}  // namespace feastel
