// The fixed days and the weekday holidays of one year, from the table of
// dates and the years in which each law or custom took effect.
#include "almanac/civil_observances.h"

#include <algorithm>
#include <array>

#include "almanac/weekday_rules.h"
#include "calendar/month_length.h"

namespace feastel {
namespace {

struct FixedDay {
  int month, day;
  std::string_view code;
};

constexpr std::array<FixedDay, 15> kFixedDays = {{
    {1, 1, "NEWY"},
    {2, 2, "GROU"},
    {2, 12, "LINC"},
    {2, 14, "VALE"},
    {2, 22, "WASH"},
    {3, 17, "STPA"},
    {4, 1, "FOOL"},
    {4, 15, "IRS2"},
    {6, 14, "FLAG"},
    {7, 4, "INDE"},
    {10, 31, "HALL"},
    {11, 11, "VETS"},
    {12, 24, "XMEV"},
    {12, 25, "XMAS"},
    {12, 31, "NYEV"},
}};

void AddFixedDays(int year, Observances& out) {
  for (const FixedDay& fixed : kFixedDays) {
    out.push_back({DayNumber({year, fixed.month, fixed.day}), fixed.code});
  }
  if (IsLeapYear(year)) out.push_back({DayNumber({year, 2, 29}), "LEAP"});
  if (year >= 1995 && year <= 2000) {
    out.push_back({DayNumber({year, 5, 5}), "DDAY"});
  }
}

void AddMondayHolidays(int year, Observances& out) {
  bool monday_law = year >= 1971;
  if (year >= 1986) out.push_back({NthWeekday(year, 1, kMonday, 3), "KING"});
  if (monday_law) out.push_back({NthWeekday(year, 2, kMonday, 3), "PRES"});
  out.push_back(
      {monday_law ? LastWeekday(year, 5, kMonday) : DayNumber({year, 5, 30}),
       "MEMO"});
  out.push_back({NthWeekday(year, 9, kMonday, 1), "LABO"});
  if (monday_law) {
    out.push_back({NthWeekday(year, 10, kMonday, 2), "COLU"});
  } else if (year >= 1937) {
    out.push_back({DayNumber({year, 10, 12}), "COLU"});
  }
}

void AddOtherWeekdayHolidays(int year, Observances& out) {
  if (year >= 1914) out.push_back({NthWeekday(year, 5, kSunday, 2), "MOTH"});
  if (year >= 1950) out.push_back({NthWeekday(year, 5, kSaturday, 3), "ARME"});
  if (year >= 1910) out.push_back({NthWeekday(year, 6, kSunday, 3), "FATH"});
  out.push_back({NthWeekday(year, 11, kMonday, 1) + 1, "ELEC"});
  out.push_back({ThanksgivingDay(year), "THAN"});
  for (int month = 1; month <= 12; ++month) {
    int thirteenth = DayNumber({year, month, 13});
    if (WeekdayOf(thirteenth) == kFriday) out.push_back({thirteenth, "FR13"});
  }
}

}  // namespace

int ThanksgivingDay(int year) {
  if (year >= 1942) return NthWeekday(year, 11, kThursday, 4);
  int last = LastWeekday(year, 11, kThursday);
  return year >= 1939 ? last - 7 : last;
}

void AddCivilObservances(int year, Observances& out) {
  AddFixedDays(year, out);
  AddMondayHolidays(year, out);
  AddOtherWeekdayHolidays(year, out);
}

void AddSharedCivilObservances(int year, Observances& out) {
  constexpr std::array<std::string_view, 18> kUsOnly = {
      "KING", "GROU", "LINC", "PRES", "WASH", "IRS2", "DDAY", "MOTH", "ARME",
      "MEMO", "FLAG", "FATH", "INDE", "LABO", "COLU", "ELEC", "VETS", "THAN"};
  Observances all;
  AddCivilObservances(year, all);
  for (const Observance& observance : all) {
    if (std::find(kUsOnly.begin(), kUsOnly.end(), observance.code) ==
        kUsOnly.end()) {
      out.push_back(observance);
    }
  }
}

}  // namespace feastel
