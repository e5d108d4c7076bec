// What today's bulletin is about: a holiday with its screen codes, or a
// countdown of some days to a named holiday.
#ifndef FEASTEL_CALENDAR_DAY_OUTCOME_H_
#define FEASTEL_CALENDAR_DAY_OUTCOME_H_

#include <string>
#include <variant>

#include "calendar/countdown_name.h"

namespace feastel {

struct HolidayToday {
  std::string code;         // base name of the day's screen files
  std::string second_code;  // empty when the day has none
  bool operator==(const HolidayToday&) const = default;
};

struct Countdown {
  int days = 0;  // 1 to 64 from the built-in calendar, 1 to 99 from a file
  CountdownLabel name = CountdownLabel::kChristmas;
  bool operator==(const Countdown&) const = default;
};

using DayOutcome = std::variant<HolidayToday, Countdown>;

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_DAY_OUTCOME_H_
