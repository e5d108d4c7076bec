// A day the board keeps by its own rule, written in FEASTEL.CAL:
//
//   observe CODE RULE [from YYYY] [to YYYY] [title "TITLE"]
//           [countdown DAYS "NAME"]
//
// RULE is one of
//   MM-DD                      a fixed date (02-29 in leap years only)
//   1st|2nd|3rd|4th|5th|last WEEKDAY of MM   a weekday of a month
//   WEEKDAY on/after MM-DD     the first such weekday on or after a date
//   WEEKDAY on/before MM-DD    the last such weekday on or before a date
//   easter, easter+N, easter-N Western Easter Sunday and days from it
// WEEKDAY is sun, mon, tue, wed, thu, fri or sat; words in any case. With
// countdown, the DAYS (1 to 99) days before the day count down to it under
// NAME (1 to 17 characters, centred in the box as the built-in names are).
// TITLE (1 to 40 characters) names the day where the preview lists it and
// on the code's starter screens.
#ifndef FEASTEL_CALENDAR_BOARD_OBSERVANCE_H_
#define FEASTEL_CALENDAR_BOARD_OBSERVANCE_H_

#include <optional>
#include <string>
#include <string_view>

namespace feastel {

struct DateRule {
  enum class Kind {
    kFixed,
    kNthWeekday,
    kLastWeekday,
    kOnOrAfter,
    kOnOrBefore,
    kEaster
  };
  Kind kind = Kind::kFixed;
  int month = 0;    // 1 to 12; unused for kEaster
  int day = 0;      // kFixed, kOnOrAfter, kOnOrBefore
  int weekday = 0;  // 0 Sunday to 6 Saturday
  int nth = 0;      // kNthWeekday: 1 to 5
  int offset = 0;   // kEaster: days from Easter Sunday

  bool operator==(const DateRule&) const = default;
};

struct BoardObservance {
  std::string code;
  DateRule rule;
  int from_year = 1900;
  int to_year = 2099;
  int countdown_days = 0;      // 0: no countdown
  std::string countdown_name;  // 17 characters, centred; empty without
  std::string title;           // as written; empty without
  int line = 0;                // FEASTEL.CAL's line
  std::string text;            // the line as written, comment left out

  bool operator==(const BoardObservance&) const = default;
};

// True when `text` (a line without comment and outer blanks) is an
// observance line: it begins with the word "observe".
bool IsObservanceText(std::string_view text);

// Reads the observance line `text` into `observance`; the fault in words
// when it is not one.
std::optional<std::string> ParseObservance(std::string_view text,
                                           BoardObservance& observance);

// `name` (1 to 17 characters) centred in 17 columns, the odd blank on the
// right.
std::string CentredCountdownName(std::string_view name);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_BOARD_OBSERVANCE_H_
