// The weekday by Sakamoto's method and the observance of each built-in code
// from a fixed table.
#include "preview/day_note.h"

#include <array>
#include <utility>

#include "calendar/outcome_line.h"

namespace feastel {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 43>
    kObservances = {{
        {"NEWY", "New Year's Day"},
        {"FULL", "full moon"},
        {"FR13", "Friday the 13th"},
        {"KING", "Martin Luther King Day"},
        {"GROU", "Groundhog Day"},
        {"LEAP", "leap day"},
        {"LINC", "Lincoln's Birthday"},
        {"ASHW", "Ash Wednesday"},
        {"VALE", "Valentine's Day"},
        {"PRES", "Presidents' Day"},
        {"WASH", "Washington's Birthday"},
        {"STPA", "St. Patrick's Day"},
        {"SPRI", "first day of spring"},
        {"PALM", "Palm Sunday"},
        {"GOOD", "Good Friday"},
        {"EAST", "Easter Sunday"},
        {"FOOL", "April Fools' Day"},
        {"PASS", "Passover"},
        {"DLSS", "daylight saving time begins"},
        {"IRS2", "tax day"},
        {"DDAY", "Armageddon Day"},
        {"MOTH", "Mother's Day"},
        {"ARME", "Armed Forces Day"},
        {"MEMO", "Memorial Day"},
        {"FLAG", "Flag Day"},
        {"SUMM", "first day of summer"},
        {"FATH", "Father's Day"},
        {"INDE", "Independence Day"},
        {"LABO", "Labor Day"},
        {"AUTU", "first day of autumn"},
        {"ROSH", "Rosh Hashanah"},
        {"YOMK", "Yom Kippur"},
        {"HALL", "Halloween"},
        {"COLU", "Columbus Day"},
        {"DLSF", "daylight saving time ends"},
        {"ELEC", "Election Day"},
        {"VETS", "Veterans Day"},
        {"THAN", "Thanksgiving Day"},
        {"WINT", "first day of winter"},
        {"HANU", "Hanukkah"},
        {"XMEV", "Christmas Eve"},
        {"XMAS", "Christmas Day"},
        {"NYEV", "New Year's Eve"},
    }};

constexpr std::array<std::string_view, 7> kWeekdays = {
    "Sunday",   "Monday", "Tuesday", "Wednesday",
    "Thursday", "Friday", "Saturday"};

}  // namespace

std::string_view WeekdayName(const LocalDate& date) {
  static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  int year = date.month < 3 ? date.year - 1 : date.year;
  int day = (year + year / 4 - year / 100 + year / 400 +
             kMonthOffsets[date.month - 1] + date.day) %
            7;
  return kWeekdays[static_cast<std::size_t>(day)];
}

std::string_view ObservanceName(std::string_view code) {
  for (const auto& [known, name] : kObservances) {
    if (known == code) return name;
  }
  return {};
}

std::string DayNote(const LocalDate& date, const DayOutcome& outcome,
                    std::span<const BoardObservance> board) {
  std::string note(WeekdayName(date));
  const auto* holiday = std::get_if<HolidayToday>(&outcome);
  if (holiday == nullptr) return note;
  // The codes of the observance lines by their title, else by the name of
  // their countdown, else as the board's own.
  auto name = [&board](const std::string& code) -> std::string {
    std::string found;
    bool listed = false;
    for (const BoardObservance& observance : board) {
      if (observance.code != code) continue;
      if (!observance.title.empty()) return observance.title;
      listed = true;
      if (found.empty() && !observance.countdown_name.empty()) {
        found = PlainCountdownName(std::string_view(observance.countdown_name));
      }
    }
    if (!found.empty()) return found;
    std::string_view built_in = ObservanceName(code);
    if (!built_in.empty()) return std::string(built_in);
    return listed ? "the board's own day" : "";
  };
  std::string first = name(holiday->code);
  std::string second = name(holiday->second_code);
  if (!first.empty()) note += ", " + first;
  if (!first.empty() && !second.empty()) note += " and " + second;
  return note;
}

}  // namespace feastel
