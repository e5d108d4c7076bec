// Calendar rows written out as a board's FEASTEL.CAL, read back from disk as
// the run reads them and decided day by day as the run decides, for tests
// that hold the rows and the outcome every day should have.
#ifndef FEASTEL_TESTS_SUPPORT_CALENDAR_ROUND_TRIP_H_
#define FEASTEL_TESTS_SUPPORT_CALENDAR_ROUND_TRIP_H_

#include <functional>
#include <string>
#include <vector>

#include "board/config.h"
#include "calendar/calendar_file.h"
#include "calendar/date_parts.h"
#include "calendar/decide_day.h"
#include "calendar/file_row.h"
#include "calendar/month_length.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace feastel::testing {

// The text of a calendar file holding `rows`, one line each, CR LF ended.
inline std::string CalendarText(const std::vector<FileRow>& rows) {
  std::string text = "# rows for a test\r\n";
  for (const FileRow& row : rows) text += FormatFileRow(row) + "\r\n";
  return text;
}

// Every day of the rows' months whose outcome, decided with the board's
// FEASTEL.CAL holding the rows and no operator pairs, is not
// `expected(date)`; or the file's problem, if it has one.
inline std::vector<std::string> RoundTripMismatches(
    const std::vector<FileRow>& rows,
    const std::function<DayOutcome(const LocalDate&)>& expected) {
  TempDir board;
  WriteFile(board / "FEASTEL.CAL", CalendarText(rows));
  LoadedCalendar loaded;
  {
    ScopedChdir in_board(board.path());
    SystemFiles files;
    loaded = LoadBoardCalendar(files);
  }
  if (loaded.file.RowCount() == 0 && !loaded.problem) return {"no rows read"};
  if (loaded.problem) {
    return {"line " + std::to_string(loaded.problem->line) + ": " +
            loaded.problem->what};
  }
  std::vector<std::string> mismatches;
  for (const FileRow& row : rows) {
    for (int day = 1; day <= DaysInMonth(row.year, row.month); ++day) {
      LocalDate date{row.year, row.month, day};
      if (DecideDay(Config{}, loaded.file, NoRowRules{}, MakeDateParts(date)) !=
          expected(date)) {
        mismatches.push_back(FormatFileRow(row) + " on day " +
                             std::to_string(day));
      }
    }
  }
  return mismatches;
}

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_CALENDAR_ROUND_TRIP_H_
