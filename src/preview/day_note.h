// Words for the operator beside a day of the year report: the weekday and
// what the built-in holiday codes stand for.
#ifndef FEASTEL_PREVIEW_DAY_NOTE_H_
#define FEASTEL_PREVIEW_DAY_NOTE_H_

#include <span>
#include <string>
#include <string_view>

#include "calendar/board_observance.h"
#include "calendar/day_outcome.h"
#include "platform/clock.h"

namespace feastel {

// "Monday" to "Sunday", by the Gregorian calendar.
std::string_view WeekdayName(const LocalDate& date);

// What one of the 43 built-in codes stands for ("Christmas Eve" for XMEV);
// empty for any other code.
std::string_view ObservanceName(std::string_view code);

// "Thursday, Christmas Eve", "Monday, Martin Luther King Day and full moon",
// or the weekday alone on a countdown or an operator's own holiday.
// The codes of the observance lines `board` (the board's, then its country
// set's) are named by their titles, else by their countdown names.
std::string DayNote(const LocalDate& date, const DayOutcome& outcome,
                    std::span<const BoardObservance> board = {});

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_DAY_NOTE_H_
