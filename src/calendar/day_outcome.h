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
  Countdown() = default;
  Countdown(int days, CountdownLabel name, std::string own_name = {})
      : days(days), name(name), own_name(std::move(own_name)) {}

  int days = 0;  // 1 to 64 from the built-in calendar, 1 to 99 from a file
  CountdownLabel name = CountdownLabel::kChristmas;
  // The name of one of the board's observances, 17 characters, in place of
  // `name`'s; empty for the built-in names.
  std::string own_name;
  bool operator==(const Countdown&) const = default;
};

// The 17 characters the box's name row shows.
inline std::string_view CountdownText(const Countdown& countdown) {
  return countdown.own_name.empty() ? CountdownName(countdown.name)
                                    : std::string_view(countdown.own_name);
}

using DayOutcome = std::variant<HolidayToday, Countdown>;

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_DAY_OUTCOME_H_
