// The calendar's answers on days whose outcome is known in advance, odd counts
// included, and which years have rows of their own in each month.
#include "calendar/lookup_calendar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/date_parts.h"

namespace feastel {
namespace {

std::string Holiday(const std::string& code, const std::string& second = "") {
  return second.empty() ? code : code + " + " + second;
}

std::string Days(int days, std::string_view name) {
  return std::to_string(days) + " days to \"" + std::string(name) + "\"";
}

std::string Describe(const DayOutcome& outcome) {
  if (const auto* holiday = std::get_if<HolidayToday>(&outcome)) {
    return Holiday(holiday->code, holiday->second_code);
  }
  const Countdown& countdown = std::get<Countdown>(outcome);
  return Days(countdown.days, CountdownName(countdown.name));
}

struct KnownDay {
  LocalDate date;
  std::string expected;
};

constexpr std::string_view kValentines = " Valentines  Day ";
constexpr std::string_view kStPatricks = "St. Patrick's Day";
constexpr std::string_view kEaster = "  Easter Sunday  ";
constexpr std::string_view kMothers = "  Mother's  Day  ";
constexpr std::string_view kMemorial = "  Memorial  Day  ";
constexpr std::string_view kFathers = "  Father's  Day  ";
constexpr std::string_view kIndependence = "Independence  Day";
constexpr std::string_view kLabor = "    Labor Day    ";
constexpr std::string_view kHalloween = "    Halloween    ";
constexpr std::string_view kThanksgiving = "Thanksgiving  Day";
constexpr std::string_view kChristmas = "  Christmas Day  ";
constexpr std::string_view kNewYears = "  New Years Day  ";
constexpr std::string_view kTaxDay = "    Tax  Day!    ";
constexpr std::string_view kArmageddon = " Armageddon Day? ";

// Years 1993, 1950, 2008, 2010 and 2050 have no rows of their own.
const std::vector<KnownDay> kKnownDays = {
    // January and February.
    {{1999, 1, 31}, Holiday("FULL")},
    {{1999, 1, 30}, Days(15, kValentines)},
    {{2000, 2, 13}, Days(1, kValentines)},
    {{1998, 2, 13}, Holiday("FR13")},
    {{1996, 2, 15}, Days(31, kStPatricks)},
    {{2000, 2, 15}, Days(31, kStPatricks)},
    {{2004, 2, 15}, Days(31, kStPatricks)},
    {{1997, 2, 15}, Days(30, kStPatricks)},
    {{2008, 2, 28}, Days(17, kStPatricks)},
    {{2008, 2, 29}, Holiday("LEAP")},
    {{2010, 2, 29}, Holiday("LEAP")},
    {{1995, 2, 29}, Holiday("LEAP")},
    {{2000, 2, 29}, Holiday("LEAP")},
    {{2004, 2, 29}, Holiday("LEAP")},
    {{1996, 2, 20}, Holiday("ASHW")},
    {{1997, 2, 22}, Holiday("WASH", "FULL")},
    // March.
    {{1999, 3, 5}, Days(12, kStPatricks)},
    {{2010, 3, 18}, Days(16, kIndependence)},
    {{1950, 3, 18}, Days(16, kIndependence)},
    {{1997, 3, 23}, Holiday("PALM", "FULL")},
    {{1997, 3, 31}, Days(11, kMothers)},
    {{1998, 3, 28}, Holiday("PALM")},
    // April.
    {{1995, 4, 1}, Holiday("FOOL")},
    {{1996, 4, 1}, Holiday("FOOL")},
    {{1997, 4, 1}, Holiday("FOOL")},
    {{1998, 4, 1}, Holiday("FOOL", "PALM")},
    {{1999, 4, 1}, Holiday("FOOL", "PASS")},
    {{2000, 4, 1}, Holiday("FOOL")},
    {{2001, 4, 1}, Holiday("FOOL", "DLSS")},
    {{2002, 4, 1}, Holiday("FOOL")},
    {{2003, 4, 1}, Holiday("FOOL")},
    {{2010, 4, 1}, Holiday("FOOL")},
    {{2002, 4, 6}, Holiday("DLSS")},
    {{2002, 4, 7}, Holiday("DLSS")},
    {{1995, 4, 13}, Days(3, kEaster)},
    {{1996, 4, 6}, Days(1, kEaster)},
    {{1996, 4, 8}, Days(7, kTaxDay)},
    {{1998, 4, 9}, Days(3, kEaster)},
    {{1998, 4, 13}, Days(2, kTaxDay)},
    {{1999, 4, 3}, Days(1, kEaster)},
    {{1999, 4, 5}, Days(10, kTaxDay)},
    {{2000, 4, 14}, Days(9, kEaster)},
    {{1950, 4, 14}, Days(1, kTaxDay)},
    {{2010, 4, 15}, Holiday("IRS2")},
    {{2050, 4, 16}, Days(18, kIndependence)},
    {{1997, 4, 16}, Days(25, kMothers)},
    {{1995, 4, 30}, Days(12, kMothers)},
    {{1996, 4, 30}, Days(16, kMothers)},
    {{2000, 4, 24}, Days(11, kArmageddon)},
    {{2000, 4, 30}, Days(5, kArmageddon)},
    // May.
    {{1995, 5, 1}, Days(13, kMothers)},
    {{1996, 5, 1}, Days(11, kMothers)},
    {{2000, 5, 1}, Days(4, kArmageddon)},
    {{2000, 5, 4}, Days(1, kArmageddon)},
    {{2000, 5, 5}, Holiday("DDAY")},
    {{2010, 5, 1}, Days(33, kIndependence)},
    {{2010, 5, 14}, Holiday("FLAG")},
    {{2005, 5, 14}, Holiday("FLAG")},
    {{1996, 5, 14}, Days(13, kMemorial)},
    {{1993, 5, 31}, Days(3, kIndependence)},
    {{1999, 5, 10}, Days(21, kMemorial)},
    {{1999, 5, 29}, Days(2, kMemorial)},
    {{1999, 5, 30}, Holiday("FULL")},
    {{1999, 5, 31}, Holiday("MEMO")},
    // June.
    {{2003, 6, 1}, Days(14, kFathers)},
    {{2003, 6, 12}, Days(3, kFathers)},
    {{2003, 6, 13}, Holiday("FR13")},
    {{2003, 6, 14}, Holiday("FLAG", "FULL")},
    {{2003, 6, 15}, Holiday("FATH")},
    {{2003, 6, 16}, Days(18, kIndependence)},
    {{1995, 6, 14}, Holiday("FLAG")},
    {{2050, 6, 14}, Holiday("FLAG")},
    // July.
    {{1950, 7, 3}, Days(1, kIndependence)},
    {{1998, 7, 3}, Days(1, kIndependence)},
    {{2004, 7, 3}, Days(1, kIndependence)},
    {{1950, 7, 4}, Holiday("INDE")},
    {{1994, 7, 4}, Holiday("INDE")},
    {{2004, 7, 4}, Holiday("INDE")},
    {{1994, 7, 5}, Holiday("LABO")},
    {{1994, 7, 6}, Days(55, kHalloween)},
    {{1993, 7, 5}, Days(56, kHalloween)},
    {{2010, 7, 5}, Days(56, kHalloween)},
    {{1950, 7, 5}, Days(56, kHalloween)},
    {{2004, 7, 5}, Days(56, kHalloween)},
    {{2004, 7, 13}, Holiday("FR13")},
    {{2005, 7, 13}, Days(48, kHalloween)},
    {{2001, 7, 31}, Days(33, kLabor)},
    {{2002, 7, 31}, Days(32, kLabor)},
    {{2003, 7, 31}, Days(31, kLabor)},
    // August.
    {{2001, 8, 1}, Days(33, kLabor)},
    {{2002, 8, 1}, Days(32, kLabor)},
    {{2003, 8, 1}, Days(31, kLabor)},
    {{2010, 8, 1}, Days(60, kHalloween)},
    {{1994, 8, 5}, Holiday("LABO")},
    {{2004, 8, 13}, Holiday("FR13")},
    {{1993, 8, 31}, Days(30, kHalloween)},
    {{1994, 8, 31}, Days(30, kHalloween)},
    {{2004, 8, 31}, Days(30, kHalloween)},
    {{1995, 8, 31}, Days(5, kLabor)},
    {{1996, 8, 31}, Days(4, kLabor)},
    // September.
    {{1950, 9, 1}, Days(60, kHalloween)},
    {{1994, 9, 1}, Days(60, kHalloween)},
    {{1994, 9, 4}, Days(57, kHalloween)},
    {{1994, 9, 5}, Holiday("LABO")},
    {{1995, 9, 1}, Days(3, kLabor)},
    {{1996, 9, 1}, Days(1, kLabor)},
    {{1997, 9, 1}, Holiday("LABO")},
    {{1997, 9, 2}, Days(59, kHalloween)},
    {{2003, 9, 1}, Holiday("LABO")},
    // October.
    {{2000, 10, 9}, Holiday("YOMK")},
    {{2010, 10, 30}, Days(1, kHalloween)},
    {{2001, 10, 31}, Holiday("HALL", "FULL")},
    {{2000, 10, 31}, Holiday("HALL")},
    {{2010, 10, 31}, Holiday("HALL")},
    // November.
    {{1995, 11, 7}, Holiday("ELEC", "FULL")},
    {{1998, 11, 3}, Holiday("ELEC", "FULL")},
    {{2000, 11, 11}, Holiday("VETS", "FULL")},
    {{1994, 11, 11}, Holiday("VETS")},
    {{2010, 11, 11}, Holiday("VETS")},
    {{1994, 11, 23}, Days(1, kThanksgiving)},
    {{1994, 11, 25}, Days(30, kChristmas)},
    // December.
    {{1999, 12, 22}, Holiday("WINT", "FULL")},
    {{1997, 12, 24}, Holiday("HANU")},
    {{1996, 12, 24}, Holiday("XMEV")},
    {{2010, 12, 24}, Holiday("XMEV")},
    {{1997, 12, 25}, Holiday("XMAS")},
    {{2010, 12, 25}, Holiday("XMAS")},
    {{2001, 12, 29}, Days(3, kNewYears)},
    {{2001, 12, 30}, Holiday("FULL")},
    {{2010, 12, 30}, Days(2, kNewYears)},
    {{2001, 12, 31}, Holiday("NYEV")},
    {{1950, 12, 31}, Holiday("NYEV")},
};

// Each day is also looked up a century away: only the last two digits count.
TEST(LookupCalendarTest, KnownDays) {
  for (const KnownDay& known : kKnownDays) {
    for (int year :
         {known.date.year, known.date.year < 2000 ? known.date.year + 100
                                                  : known.date.year - 100}) {
      LocalDate date{year, known.date.month, known.date.day};
      EXPECT_EQ(Describe(LookupCalendar(MakeDateParts(date))), known.expected)
          << date.month << "-" << date.day << "-" << year;
    }
  }
}

// The two-digit years with rows of their own, by month; every other year
// takes the month's default row.
TEST(LookupCalendarTest, RowForPicksTheYearsRowElseTheDefault) {
  const std::set<int> k95To03 = {95, 96, 97, 98, 99, 0, 1, 2, 3};
  const std::set<int> k94To03 = {94, 95, 96, 97, 98, 99, 0, 1, 2, 3};
  const std::set<int> k94To04 = {94, 95, 96, 97, 98, 99, 0, 1, 2, 3, 4};
  const std::vector<std::set<int>> own_rows = {
      k95To03,                              // January
      {95, 96, 97, 98, 99, 0, 1, 2, 3, 4},  // February
      k95To03,                              // March
      k95To03,                              // April
      {95, 96, 97, 98, 99, 0, 1, 2, 3, 5},  // May
      k95To03,                              // June
      k94To04,                              // July
      k94To04,                              // August
      k94To03,                              // September
      k95To03,                              // October
      k94To03,                              // November
      k94To03,                              // December
  };
  for (int month = 1; month <= 12; ++month) {
    for (int year = 0; year <= 99; ++year) {
      int expected = own_rows[month - 1].contains(year) ? year : kDefaultYear;
      EXPECT_EQ(BuiltInRow(year, month).year, expected)
          << "month " << month << " year " << year;
    }
  }
}

}  // namespace
}  // namespace feastel
