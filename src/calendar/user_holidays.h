// The operator's own holidays: the 13 code and date-text pairs of
// FEASTEL.CFG, matched against today's month and day texts.
#ifndef FEASTEL_CALENDAR_USER_HOLIDAYS_H_
#define FEASTEL_CALENDAR_USER_HOLIDAYS_H_

#include <optional>
#include <string_view>

#include "board/config.h"
#include "calendar/date_parts.h"
#include "calendar/day_outcome.h"

namespace feastel {

// Whether a pair's date text stands for the date: its first two characters
// are the month text and its last two the day text.
bool DateTextMatches(std::string_view date_text, const DateParts& date);

// The first pair, in order 1 to 13, whose date text matches today; its code
// line, as written, is the holiday code.
std::optional<HolidayToday> MatchUserHolidays(const Config& config,
                                              const DateParts& date);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_USER_HOLIDAYS_H_
