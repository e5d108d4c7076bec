// The rows the run and the preview compute for months that no written row
// serves: YearRows' rules, a month at a time, in the board's zone.
#ifndef FEASTEL_ALMANAC_COMPUTED_ROWS_H_
#define FEASTEL_ALMANAC_COMPUTED_ROWS_H_

#include <map>
#include <vector>

#include "almanac/local_zone.h"
#include "calendar/board_observance.h"
#include "calendar/row_rules.h"

namespace feastel {

class ComputedRows : public RowRules {
 public:
  // With the board's own observances `board`, if it has any.
  explicit ComputedRows(LocalZone zone, std::vector<BoardObservance> board = {})
      : zone_(std::move(zone)), board_(std::move(board)) {}

  // 1900 to 2099, the years of FEASTEL.CAL.
  bool Reaches(int year) const override;

  // Made once per month and kept.
  std::optional<FileRow> ComputedRow(int year, int month) const override;

 private:
  LocalZone zone_;
  std::vector<BoardObservance> board_;
  mutable std::map<int, FileRow> made_;  // by year * 12 + month - 1
};

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_COMPUTED_ROWS_H_
