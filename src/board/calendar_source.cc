// Opens FEASTEL.CAL the way FEASTEL.CFG is opened; a board without one is
// no failure.
#include "board/calendar_source.h"

#include "platform/failure.h"

namespace feastel {

std::unique_ptr<InputFile> OpenCalendarFile(Files& files) {
  try {
    return files.OpenForReading(kCalendarFileName);
  } catch (const RunFailure& failure) {
    if (failure.code() == kFileNotFound) return nullptr;
    throw;
  }
}

}  // namespace feastel
