// Looks a date up in the calendar rows. No date arithmetic: the rows are the
// whole truth, odd values included.
#include "calendar/lookup_calendar.h"

#include <stdexcept>
#include <string>

namespace feastel {

const CalendarRow& BuiltInRow(int two_digit_year, int month) {
  std::span<const CalendarRow> rows = MonthRows(month);
  for (const CalendarRow& row : rows.subspan(1)) {
    if (row.year == two_digit_year) return row;
  }
  return rows.front();
}

DayOutcome LookupCalendar(const DateParts& date) {
  const CalendarRow& row = BuiltInRow(date.year, date.month);
  for (const HolidayDay& holiday : row.holidays) {
    if (holiday.day == date.day) {
      return HolidayToday{std::string(holiday.code),
                          std::string(holiday.second_code)};
    }
  }
  for (const CountdownSegment& segment : row.segments) {
    if (segment.first_day <= date.day && date.day <= segment.last_day) {
      return Countdown{segment.base - date.day, segment.label};
    }
  }
  // Unreachable for real dates: every row covers every day of its month.
  throw std::logic_error("no calendar entry for " + date.month_text + "-" +
                         date.day_text + "-" + date.year_text);
}

DayOutcome LookupFileRow(const FileRow& row, int day) {
  for (const FileHoliday& holiday : row.holidays) {
    if (holiday.day == day) {
      return HolidayToday{holiday.code, holiday.second_code};
    }
  }
  for (const FileSegment& segment : row.segments) {
    if (segment.first_day <= day && day <= segment.last_day) {
      return Countdown{segment.base - day, segment.label, segment.own_name};
    }
  }
  throw std::logic_error("calendar file row without day " +
                         std::to_string(day));
}

namespace {

bool BuiltInYear(int full_year) {
  return full_year >= kFirstBuiltInYear && full_year <= kLastBuiltInYear;
}

}  // namespace

DayOutcome LookupCalendar(const CalendarFile& file, const RowRules& rules,
                          const DateParts& date) {
  if (std::optional<FileRow> row = file.RowFor(date.full_year, date.month)) {
    return LookupFileRow(*row, date.day);
  }
  if (!BuiltInYear(date.full_year)) {
    if (std::optional<FileRow> row =
            rules.ComputedRow(date.full_year, date.month)) {
      return LookupFileRow(*row, date.day);
    }
  }
  return LookupCalendar(date);
}

RowSource RowSourceFor(const CalendarFile& file, const RowRules& rules,
                       int full_year, int month) {
  if (file.HasRow(full_year, month)) return RowSource::kCalendarFile;
  if (!BuiltInYear(full_year) && rules.Reaches(full_year)) {
    return RowSource::kComputed;
  }
  int year = ((full_year % 100) + 100) % 100;
  return BuiltInRow(year, month).year == kDefaultYear ? RowSource::kDefault
                                                      : RowSource::kBuiltIn;
}

}  // namespace feastel
