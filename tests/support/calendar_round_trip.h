// Calendar rows written out as FEASTEL.CAL text, read back as the run reads
// them and looked up day by day, for tests that hold the rows and the
// outcome every day should have.
#ifndef FEASTEL_TESTS_SUPPORT_CALENDAR_ROUND_TRIP_H_
#define FEASTEL_TESTS_SUPPORT_CALENDAR_ROUND_TRIP_H_

#include <functional>
#include <string>
#include <vector>

#include "calendar/calendar_file.h"
#include "calendar/date_parts.h"
#include "calendar/file_row.h"
#include "calendar/lookup_calendar.h"
#include "calendar/month_length.h"

namespace feastel::testing {

// The text of a calendar file holding `rows`, one line each, CR LF ended.
inline std::string CalendarText(const std::vector<FileRow>& rows) {
  std::string text = "# rows for a test\r\n";
  for (const FileRow& row : rows) text += FormatFileRow(row) + "\r\n";
  return text;
}

// Every day of the rows' months whose outcome, read back from the file
// text, is not `expected(date)`; or the file's problem, if it has one.
inline std::vector<std::string> RoundTripMismatches(
    const std::vector<FileRow>& rows,
    const std::function<DayOutcome(const LocalDate&)>& expected) {
  LoadedCalendar loaded = ParseCalendarText(CalendarText(rows));
  if (loaded.problem) {
    return {"line " + std::to_string(loaded.problem->line) + ": " +
            loaded.problem->what};
  }
  std::vector<std::string> mismatches;
  for (const FileRow& row : rows) {
    for (int day = 1; day <= DaysInMonth(row.year, row.month); ++day) {
      LocalDate date{row.year, row.month, day};
      if (LookupCalendar(loaded.file, MakeDateParts(date)) != expected(date)) {
        mismatches.push_back(FormatFileRow(row) + " on day " +
                             std::to_string(day));
      }
    }
  }
  return mismatches;
}

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_CALENDAR_ROUND_TRIP_H_
