// Collects the codes of a calendar file's rows, year by year and month by
// month.
#include "calendar/calendar_codes.h"

#include <algorithm>

#include "calendar/file_row_parse.h"

namespace feastel {

std::vector<std::string> CalendarCodes(const LoadedCalendar& calendar) {
  const CalendarFile& file = calendar.file;
  std::vector<std::string> codes;
  auto add = [&codes](const std::string& code) {
    if (!code.empty() &&
        std::find(codes.begin(), codes.end(), code) == codes.end()) {
      codes.push_back(code);
    }
  };
  for (int year = kFirstFileYear; year <= kLastFileYear && file.RowCount() > 0;
       ++year) {
    for (int month = 1; month <= 12; ++month) {
      std::optional<FileRow> row = file.RowFor(year, month);
      if (!row) continue;
      for (const FileHoliday& holiday : row->holidays) {
        add(holiday.code);
        add(holiday.second_code);
      }
    }
  }
  for (const BoardObservance& observance : calendar.observances) {
    add(observance.code);
  }
  return codes;
}

}  // namespace feastel
