// Compares the generated rows of 1995 to 2003, dated in US Central time
// with the federal daylight saving of each year, with the built-in year
// rows day by day. Every difference must be one of
// the built-in data's own slips listed here, and every listed slip must
// still show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "almanac/civil_date.h"
#include "almanac/year_rows.h"
#include "calendar/calendar_row.h"
#include "calendar/file_row.h"
#include "calendar/month_length.h"
#include "tests/support/model_zones.h"

namespace feastel {
namespace {

// A day's outcome written as one text: "KING+FULL" or "EASTER 12".
std::string BuiltInDay(int year, int month, int day) {
  // All built-in rows of the month; a row whose year matches replaces the first row, which is used
  // when none matches.
  std::span<const CalendarRow> rows = MonthRows(month);
  const CalendarRow* row = &rows.front();
  for (const CalendarRow& r : rows) {
    // Only the last two digits are compared, so 2000 matches a row with year 0; when several rows
    // match, the last one wins.
    if (r.year == year % 100) row = &r;
  }
  // Holidays are checked before countdown segments here and in GeneratedDay, so a day that has
  // both reads as its codes in both texts.
  for (const HolidayDay& h : row->holidays) {
    if (h.day == day) {
      return std::string(h.code) + (h.second_code.empty() ? "" : "+") +
             std::string(h.second_code);
    }
  }
  for (const CountdownSegment& s : row->segments) {
    if (s.first_day <= day && day <= s.last_day) {
      // The count shown is base minus day: a base of 42 gives 25 on day 17.
      return std::string(CountdownLabelText(s.label)) + " " +
             std::to_string(s.base - day);
    }
  }
  // Both functions write "nothing" for a day with neither, so a day empty in both compares equal.
  return "nothing";
}

// Written in the same form as BuiltInDay, so the two texts compare directly.
std::string GeneratedDay(const FileRow& row, int day) {
  for (const FileHoliday& h : row.holidays) {
    if (h.day == day)
      return h.code + (h.second_code.empty() ? "" : "+") + h.second_code;
  }
  for (const FileSegment& s : row.segments) {
    if (s.first_day <= day && day <= s.last_day) {
      return std::string(CountdownLabelText(s.label)) + " " +
             std::to_string(s.base - day);
    }
  }
  return "nothing";
}

// One day where the two texts disagree, with both texts kept for the failure message.
struct Difference {
  int year, month, day;
  std::string built_in, generated;
};

// Only the months that YearRows returns are compared, and each is walked day by day for each year
// from 1995 to 2003.
std::vector<Difference> Differences() {
  std::vector<Difference> differences;
  testing::ModelTimeZone central("CST6CDT");
  LocalZone zone = ZoneOf(central, Hemisphere::kNorth);
  for (int year = 1995; year <= 2003; ++year) {
    for (const FileRow& row : YearRows(year, zone)) {
      // The month length of the actual year is used, so February 29 of 1996 and 2000 is compared
      // too.
      for (int day = 1; day <= DaysInMonth(year, row.month); ++day) {
        std::string built_in = BuiltInDay(year, row.month, day);
        std::string generated = GeneratedDay(row, day);
        if (built_in != generated) {
          differences.push_back({year, row.month, day, built_in, generated});
        }
      }
    }
  }
  return differences;
}

// A slip of the built-in rows: the days first to last of a month where
// they differ from the true calendar, and why.
struct Slip {
  // The day range is inclusive and lies within one month; it may hold days that agree, as long as
  // at least one of them differs.
  int year, month, first_day, last_day;
  const char* reason;
};

// A base that is off shifts every count in its span: MOTHERS with base 42 instead of 44 shows 25
// instead of 27 on April 17, 1995. An instant just after midnight daylight time falls before
// midnight in standard time, so a built-in row that ignores daylight saving dates it a day early.
constexpr Slip kSlips[] = {
    {1995, 4, 15, 15,
     "no PASS before 1996: April 15 is Passover, so FULL makes room"},
    {1995, 4, 17, 30, "MOTHERS base 42, not 44: counts two days short"},
    {1995, 5, 14, 14, "the full moon of May 14 (20:48 UTC) is missing"},
    {1995, 8, 1, 31, "LABOR base 36, not 35: counts one day long"},
    {1996, 2, 20, 21, "Ash Wednesday entered on February 20, not 21"},
    {1996, 4, 16, 30, "MOTHERS base 46, not 42: counts four days long"},
    {1996, 8, 1, 31, "LABOR base 35, not 33: counts two days long"},
    {1996, 12, 24, 24, "the full moon of December 24 (20:41 UTC) is missing"},
    {1997, 3, 31, 31, "MOTHERS base 42, not 72: counts thirty days short"},
    {1997, 8, 1, 31, "LABOR base 33, not 32: counts one day long"},
    {1998, 3, 28, 28,
     "Palm Sunday entered on March 28 (and April 1), not April 5"},
    {1998, 4, 1, 1,
     "Palm Sunday entered on April 1 (and March 28), not April 5"},
    {1998, 4, 5, 5, "Palm Sunday missing from its true day, April 5"},
    {1998, 9, 22, 23,
     "the equinox of September 23 (05:37 UTC, 00:37 CDT) dated in standard "
     "time, on the 22nd"},
    {1999, 3, 28, 28, "no PALM in 1999"},
    {2000, 8, 14, 15,
     "the full moon of August 15 (05:13 UTC, 00:13 CDT) dated in standard "
     "time, on the 14th"},
    {2000, 10, 13, 13, "the full moon of October 13 (08:53 UTC) is missing"},
    {2001, 2, 28, 28, "no ASHW after 2000"},
    {2001, 3, 18, 31,
     "no Easter after 2000: no EASTER countdown, PALM or GOOD"},
    {2001, 4, 1, 15,
     "no Easter or PASS after 2000: no EASTER countdown, "
     "GOOD beside FR13 or EAST beside IRS2"},
    {2001, 6, 21, 21, "no SUMM after 2000"},
    {2001, 7, 6, 31, "LABOR base 64, not 65: counts one day short"},
    {2001, 8, 3, 4,
     "the full moon of August 4 (05:56 UTC, 00:56 CDT) dated in standard "
     "time, on the 3rd"},
    {2001, 9, 18, 27, "no ROSH, AUTU or YOMK after 2000"},
    {2001, 11, 6, 6, "no ELEC after 2000"},
    {2001, 12, 10, 21, "no HANU or WINT after 2000"},
    {2002, 2, 13, 13, "no ASHW after 2000"},
    {2002, 3, 18, 31,
     "no Easter or PASS after 2000: no EASTER countdown, "
     "PALM, PASS, GOOD or EAST"},
    {2002, 4, 6, 6, "a second DLSS on Saturday, April 6"},
    {2002, 6, 21, 21, "no SUMM after 2000"},
    {2002, 7, 5, 31, "LABOR base 63, not 64: counts one day short"},
    {2002, 9, 7, 7, "no ROSH after 2000"},
    {2002, 9, 13, 13, "Friday, September 13 is missing its FR13"},
    {2002, 9, 16, 22, "no YOMK or AUTU after 2000"},
    {2002, 11, 5, 30, "no ELEC or HANU after 2000"},
    {2002, 12, 21, 21, "no WINT after 2000"},
    {2003, 3, 5, 31, "no Easter after 2000: no ASHW or EASTER countdown"},
    {2003, 4, 2, 5, "no Easter after 2000: no EASTER countdown"},
    {2003, 4, 6, 6, "no DLSS after 2002"},
    {2003, 4, 7, 20,
     "no Easter or PASS after 2000: no EASTER countdown, "
     "PALM, PASS, GOOD or EAST"},
    {2003, 6, 21, 21, "no SUMM after 2000"},
    {2003, 7, 5, 31, "LABOR base 62, not 63: counts one day short"},
    {2003, 9, 23, 27, "no AUTU or ROSH after 2000"},
    {2003, 10, 6, 6, "no YOMK after 2000"},
    {2003, 11, 4, 4, "no ELEC after 2000"},
    {2003, 12, 20, 22, "no HANU or WINT after 2000"},
};

// Same year and month, and the day within the slip's range, both ends included.
bool Covers(const Slip& slip, const Difference& d) {
  return slip.year == d.year && slip.month == d.month &&
         slip.first_day <= d.day && d.day <= slip.last_day;
}

TEST(BuiltInComparisonTest, EveryDifferenceIsAListedSlip) {
  std::vector<Difference> differences = Differences();
  // Every difference must fall inside some listed slip.
  for (const Difference& d : differences) {
    bool listed =
        std::any_of(std::begin(kSlips), std::end(kSlips),
                    [&](const Slip& slip) { return Covers(slip, d); });
    EXPECT_TRUE(listed) << d.year << "-" << d.month << "-" << d.day
                        << ": built-in " << d.built_in << ", generated "
                        << d.generated;
  }
  // Every slip must still cover at least one difference, so a slip whose days all agree fails the
  // test instead of staying in the list.
  for (const Slip& slip : kSlips) {
    bool seen =
        std::any_of(differences.begin(), differences.end(),
                    [&](const Difference& d) { return Covers(slip, d); });
    EXPECT_TRUE(seen) << "slip no longer seen: " << slip.year << "-"
                      << slip.month << " " << slip.reason;
  }
}

}  // namespace
}  // namespace feastel
