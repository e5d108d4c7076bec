// Matches the operator's date texts by their two ends only, so 12-25, 1225
// and 12/25 all mean December 25, while 7-4 means no day at all.
#include "calendar/user_holidays.h"

namespace feastel {

bool DateTextMatches(std::string_view date_text, const DateParts& date) {
  std::string_view first = date_text.substr(0, 2);
  std::string_view last =
      date_text.size() < 2 ? date_text : date_text.substr(date_text.size() - 2);
  return first == date.month_text && last == date.day_text;
}

std::optional<HolidayToday> MatchUserHolidays(const Config& config,
                                              const DateParts& date) {
  for (const UserHoliday& pair : config.user_holidays) {
    if (DateTextMatches(pair.date_text, date)) {
      return HolidayToday{pair.code, ""};
    }
  }
  return std::nullopt;
}

}  // namespace feastel
