// The committed reference tables of calendar dates (tests/reference/*.tsv),
// made by tools/make_calendar_reference.py from tools independent of this
// program: one "CODE<TAB>YYYY-MM-DD[ HH:MM]" line per entry, UTC instants.
#ifndef FEASTEL_TESTS_SUPPORT_REFERENCE_TABLES_H_
#define FEASTEL_TESTS_SUPPORT_REFERENCE_TABLES_H_

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "almanac/civil_date.h"

namespace feastel::testing {

struct ReferenceEntry {
  std::string code;
  CivilDate date;
  int minute_of_day = -1;  // -1 where the table gives a date only

  // Seconds since 1970-01-01 00:00 UTC of an instant entry.
  std::int64_t Utc() const {
    return std::int64_t{DayNumber(date)} * 86400 + minute_of_day * 60;
  }
};

inline std::vector<ReferenceEntry> ReadReferenceTable(const std::string& name) {
  std::ifstream in(std::string(FEASTEL_SOURCE_DIR) + "/tests/reference/" +
                   name);
  if (!in) throw std::runtime_error("cannot read reference table " + name);
  std::vector<ReferenceEntry> entries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    ReferenceEntry entry;
    char code[8] = {};
    int hour = 0, minute = 0;
    int fields =
        std::sscanf(line.c_str(), "%7s %d-%d-%d %d:%d", code, &entry.date.year,
                    &entry.date.month, &entry.date.day, &hour, &minute);
    if (fields != 4 && fields != 6) {
      throw std::runtime_error("bad line in " + name + ": " + line);
    }
    entry.code = code;
    if (fields == 6) entry.minute_of_day = hour * 60 + minute;
    entries.push_back(entry);
  }
  return entries;
}

// The tab-separated fields of each line of the reference table `name` that
// is neither blank nor a '#' comment.
inline std::vector<std::vector<std::string>> ReadTabTable(
    const std::string& name) {
  std::ifstream in(std::string(FEASTEL_SOURCE_DIR) + "/tests/reference/" +
                   name);
  if (!in) throw std::runtime_error("cannot read reference table " + name);
  std::vector<std::vector<std::string>> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
         start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    lines.push_back(std::move(fields));
  }
  return lines;
}

// The date as ISO text, "2027-03-28", for failure messages.
inline std::string IsoText(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month,
                date.day);
  return text;
}

// The date of a day number as ISO text.
inline std::string IsoText(int day_number) {
  return IsoText(DateOfDayNumber(day_number));
}

}  // namespace feastel::testing

namespace feastel {

// Lets GoogleTest print a date, as in a set of them, as ISO text.
inline void PrintTo(const CivilDate& date, std::ostream* os) {
  *os << testing::IsoText(date);
}

}  // namespace feastel

#endif  // FEASTEL_TESTS_SUPPORT_REFERENCE_TABLES_H_
