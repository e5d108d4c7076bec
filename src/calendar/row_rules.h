// Rows made by rule for the months that no written row serves: the true
// calendar of a four-digit year, computed in the board's zone.
#ifndef FEASTEL_CALENDAR_ROW_RULES_H_
#define FEASTEL_CALENDAR_ROW_RULES_H_

#include <optional>

#include "calendar/file_row.h"

namespace feastel {

class RowRules {
 public:
  virtual ~RowRules() = default;

  // True when the rules can make the rows of `year`.
  virtual bool Reaches(int year) const = 0;

  // The row of `month` (1 to 12) of `year`, or nothing where the rules do
  // not reach. Throws RunFailure where the zone cannot be read.
  virtual std::optional<FileRow> ComputedRow(int year, int month) const = 0;
};

// Rules that reach no year: the calendar of the written rows alone.
class NoRowRules : public RowRules {
 public:
  bool Reaches(int) const override { return false; }
  std::optional<FileRow> ComputedRow(int, int) const override {
    return std::nullopt;
  }
};

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_ROW_RULES_H_
