// The arithmetic Hebrew calendar, for the Jewish holidays the calendar
// names. Each is given by its first full day: a Hebrew day begins at the
// evening before, and the civil date is the day that follows that evening.
#ifndef FEASTEL_ALMANAC_HEBREW_CALENDAR_H_
#define FEASTEL_ALMANAC_HEBREW_CALENDAR_H_

namespace feastel {

// Day numbers (civil_date.h) of the Jewish holidays that fall in one
// Gregorian year.
struct JewishHolidays {
  int passover = 0;       // 15 Nisan
  int rosh_hashanah = 0;  // 1 Tishri
  int yom_kippur = 0;     // 10 Tishri
  int hanukkah = 0;       // 25 Kislev
};

JewishHolidays JewishHolidaysOf(int gregorian_year);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_HEBREW_CALENDAR_H_
