// Opens FEASTEL.CAL the way FEASTEL.CFG is opened, its name in any letter
// case; a board without one is no failure.
#include "board/calendar_source.h"

#include "platform/failure.h"

namespace feastel {

std::unique_ptr<InputFile> OpenCalendarFile(Files& files) {
  try {
    std::optional<std::string> found =
        files.FindIgnoringCase(kCalendarFileName);
    return files.OpenForReading(found.value_or(kCalendarFileName));
  } catch (const RunFailure& failure) {
    if (failure.code() == kFileNotFound) return nullptr;
    throw;
  }
}

}  // namespace feastel
