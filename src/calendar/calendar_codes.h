// Every holiday code a board's calendar file holds, for the checks that must
// know all the screens a run could ever read.
#ifndef FEASTEL_CALENDAR_CALENDAR_CODES_H_
#define FEASTEL_CALENDAR_CALENDAR_CODES_H_

#include <string>
#include <vector>

#include "calendar/calendar_file.h"

namespace feastel {

// The codes of every row of the file, first and second codes alike, then
// those of its observances, each once, in the order they first come.
std::vector<std::string> CalendarCodes(const LoadedCalendar& calendar);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_CALENDAR_CODES_H_
