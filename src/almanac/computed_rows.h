// The rows the run and the preview compute for months that no written row
// serves: YearRows' rules, a month at a time, in the board's zone.
#ifndef FEASTEL_ALMANAC_COMPUTED_ROWS_H_
#define FEASTEL_ALMANAC_COMPUTED_ROWS_H_

#include <map>

#include "almanac/local_zone.h"
#include "calendar/row_rules.h"

namespace feastel {

class ComputedRows : public RowRules {
 public:
  explicit ComputedRows(LocalZone zone) : zone_(std::move(zone)) {}

  // 1900 to 2099, the years of FEASTEL.CAL.
  bool Reaches(int year) const override;

  // Made once per month and kept.
  std::optional<FileRow> ComputedRow(int year, int month) const override;

 private:
  LocalZone zone_;
  mutable std::map<int, FileRow> made_;  // by year * 12 + month - 1
};

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_COMPUTED_ROWS_H_
