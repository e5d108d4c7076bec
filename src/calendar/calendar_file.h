// FEASTEL.CAL as the run uses it: the board's own calendar rows for
// four-digit years, read and checked whole before any row is used.
//
// The file holds one row a line (see file_row.h), the board's settings
// (see calendar_settings.h) and observances (see board_observance.h),
// comments from '#' to the end of a line, and blank lines. Lines end in LF,
// CR LF or CR; a UTF-8 byte order mark may open the file. One fault anywhere
// and no row is used, and so is a file over kMaxCalendarFileSize or of
// UTF-16 text.
#ifndef FEASTEL_CALENDAR_CALENDAR_FILE_H_
#define FEASTEL_CALENDAR_CALENDAR_FILE_H_

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/board_observance.h"
#include "calendar/calendar_settings.h"
#include "calendar/country_set.h"
#include "calendar/file_row.h"
#include "platform/files.h"

namespace feastel {

inline constexpr std::size_t kMaxCalendarLineLength = 64 * 1024;
// Far above a complete 1900-2099 file (about 0.2 MB); a larger file is
// faulty and is never read past this size.
inline constexpr std::size_t kMaxCalendarFileSize = 4 * 1024 * 1024;

// The rows of a checked calendar file, by four-digit year and month.
class CalendarFile {
 public:
  // True when the file has a row for (year, month).
  bool HasRow(int year, int month) const;

  // The row for (year, month), or nothing.
  std::optional<FileRow> RowFor(int year, int month) const;

  // How many rows the file holds.
  int RowCount() const { return row_count_; }

 private:
  friend struct CalendarFileBuilder;

  // Where a row's text stands in text_; length 0 for a month without one.
  struct Slot {
    std::size_t begin = 0;
    std::size_t length = 0;
    int line = 0;
  };

  const Slot* SlotFor(int year, int month) const;

  std::string text_;
  // The countdown names of the board's observances, by code.
  std::map<std::string, std::string, std::less<>> own_names_;
  std::vector<Slot> slots_;  // (year - 1900) * 12 + month - 1, or empty
  int row_count_ = 0;
  // Rows' countdowns to own codes, with their lines, that wait for the
  // country set's names before they can be checked.
  std::vector<std::pair<std::string, int>> unchecked_labels_;
};

// What is wrong with a calendar file: the line (0 for the file as a whole)
// and the fault in words, such as "2027-04 covers day 12 twice".
struct CalendarFileProblem {
  int line = 0;
  std::string what;
  bool operator==(const CalendarFileProblem&) const = default;
};

// A board's calendar file once read: its rows and settings, or none at all
// when it is missing or has a problem.
struct LoadedCalendar {
  CalendarFile file;
  CalendarSettings settings;
  std::vector<BoardObservance> observances;  // in the file's order
  std::optional<CalendarFileProblem> problem;
  // The country set the settings name, once read; nothing for the US days.
  std::optional<CountrySet> country;
  // Why the set named could not be used (the US days serve instead).
  std::optional<std::string> country_problem;
};

// Checks the whole of `text`, a calendar file's bytes.
LoadedCalendar ParseCalendarText(std::string text);

// "country set GX not used: WHY" where the set `loaded`'s settings name
// could not be used; empty where there was no such problem.
std::string CountryNotUsed(const LoadedCalendar& loaded);

// Reads `file` to its end and checks it; a read failure is the problem.
// The country set the file names is not read yet: see ReadCountryOf.
LoadedCalendar ReadCalendarFile(InputFile& file);

// Reads the country set that `loaded`'s settings name, if any, through
// `files`, and checks the rows' countdowns to its codes. A set that cannot
// be read is the country problem; a row counting to a code that neither
// the file nor the set gives a countdown makes the file faulty.
void ReadCountryOf(Files& files, LoadedCalendar& loaded);

// FEASTEL.CAL of the current directory, its name in any letter case, with
// its country set: no rows and no problem without one.
LoadedCalendar LoadBoardCalendar(Files& files);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_CALENDAR_FILE_H_
