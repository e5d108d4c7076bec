// One month of one four-digit year as FEASTEL.CAL holds it, and the text of
// such a row. A row is complete in itself, like a row of the built-in tables.
//
// The text of a row, one line of FEASTEL.CAL:
//
//   2027-03  14 DLSS, 17 STPA, 21 PALM+FULL | 1-16 STPATRICKS 17, ...
//
// the year and month, then the holiday days ("day CODE" or "day CODE+SECOND",
// comma-separated, in day order), a bar, then the countdown segments
// ("FIRST-LAST LABEL BASE", comma-separated, in day order; LABEL may be the
// code of one of the board's observances that has a countdown). Either side of
// the bar may be empty.
#ifndef FEASTEL_CALENDAR_FILE_ROW_H_
#define FEASTEL_CALENDAR_FILE_ROW_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/countdown_name.h"

namespace feastel {

struct FileHoliday {
  int day = 0;
  std::string code;
  std::string second_code;  // empty when the day has one code

  bool operator==(const FileHoliday&) const = default;
};

struct FileSegment {
  FileSegment() = default;
  FileSegment(int first_day, int last_day, CountdownLabel label, int base,
              std::string own_code = {}, std::string own_name = {})
      : first_day(first_day),
        last_day(last_day),
        label(label),
        base(base),
        own_code(std::move(own_code)),
        own_name(std::move(own_name)) {}

  int first_day = 0;
  int last_day = 0;
  CountdownLabel label = CountdownLabel::kChristmas;
  int base = 0;
  // A countdown to one of the board's own observances instead: its code,
  // written in the label's place, and the name its countdown shows (17
  // characters), which the row's text does not hold.
  std::string own_code;
  std::string own_name;

  bool operator==(const FileSegment&) const = default;
};

struct FileRow {
  int year = 0;   // four digits, 1900 to 2099
  int month = 0;  // 1 to 12
  std::vector<FileHoliday> holidays;
  std::vector<FileSegment> segments;

  bool operator==(const FileRow&) const = default;
};

// The label as the tables and FEASTEL.CAL write it: "VALENTINES", "TAXDAY".
std::string_view CountdownLabelText(CountdownLabel label);

// The label written as `text` (exact, upper case), or nothing.
std::optional<CountdownLabel> CountdownLabelFromText(std::string_view text);

// The row as one line of FEASTEL.CAL, without a line end.
std::string FormatFileRow(const FileRow& row);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_FILE_ROW_H_
