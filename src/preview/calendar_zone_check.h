// What the check says of the board's calendar: the zone and seasons it is
// computed in, which rows serve the coming twelve months, and where that is
// not what the operator would want.
#ifndef FEASTEL_PREVIEW_CALENDAR_ZONE_CHECK_H_
#define FEASTEL_PREVIEW_CALENDAR_ZONE_CHECK_H_

#include <string>
#include <vector>

#include "almanac/board_calendar.h"
#include "platform/clock.h"
#include "preview/check_finding.h"

namespace feastel {

// "Calendar zone: ...", "Seasons: ...", and "Rows for 2026-12 to 2027-11:
// ..." naming the source of each run of months from `today` on.
std::vector<std::string> CalendarAboutLines(const BoardCalendar& calendar,
                                            const LocalDate& today);

// Warnings: a zone the system does not know, FEASTEL.CAL rows made for
// another zone than the board's, default rows serving a day from `today`
// up to `end`.
std::vector<CheckFinding> CheckCalendarZone(const BoardCalendar& calendar,
                                            const LocalDate& today,
                                            const LocalDate& end);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CALENDAR_ZONE_CHECK_H_
