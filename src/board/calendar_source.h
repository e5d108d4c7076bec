// Where the board keeps its own calendar rows: FEASTEL.CAL beside
// FEASTEL.CFG in the current directory, its name in any letter case.
#ifndef FEASTEL_BOARD_CALENDAR_SOURCE_H_
#define FEASTEL_BOARD_CALENDAR_SOURCE_H_

#include <memory>

#include "platform/files.h"

namespace feastel {

inline constexpr char kCalendarFileName[] = "FEASTEL.CAL";

// FEASTEL.CAL opened for reading, or nullptr when the board has none.
// Throws RunFailure when the file is there but cannot be opened.
std::unique_ptr<InputFile> OpenCalendarFile(Files& files);

}  // namespace feastel

#endif  // FEASTEL_BOARD_CALENDAR_SOURCE_H_
