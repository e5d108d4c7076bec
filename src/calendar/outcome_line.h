// The one-line summary of a day's outcome, as the preview prints it and the
// run's log line tells it: "2026-12-24  holiday XMEV" or "2026-12-12
// countdown 13 days to Christmas Day".
#ifndef FEASTEL_CALENDAR_OUTCOME_LINE_H_
#define FEASTEL_CALENDAR_OUTCOME_LINE_H_

#include <string>

#include "calendar/day_outcome.h"
#include "platform/clock.h"

namespace feastel {

// A countdown name without the blanks that centre it in the box: "Valentines
// Day" for " Valentines  Day ".
std::string PlainCountdownName(CountdownLabel label);
std::string PlainCountdownName(std::string_view name);

// The date, two blanks, then "holiday CODE", "holiday CODE + SECOND",
// "countdown N days to NAME" or, for one day, "countdown Tomorrow is NAME".
// A code that is empty or has blanks at either end is shown in quotes.
std::string OutcomeLine(const LocalDate& date, const DayOutcome& outcome);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_OUTCOME_LINE_H_
