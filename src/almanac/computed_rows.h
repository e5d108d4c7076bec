// The rows the run and the preview compute for months that no written row
// serves: YearRows' rules, a month at a time, in the board's zone.
#ifndef FEASTEL_ALMANAC_COMPUTED_ROWS_H_
#define FEASTEL_ALMANAC_COMPUTED_ROWS_H_

#include <map>
#include <optional>
#include <vector>

#include "almanac/local_zone.h"
#include "calendar/board_observance.h"
#include "calendar/country_set.h"
#include "calendar/row_rules.h"

namespace feastel {

class ComputedRows : public RowRules {
 public:
  // With the board's own observances `board`, if it has any, and its
  // country set in place of the US days.
  explicit ComputedRows(LocalZone zone, std::vector<BoardObservance> board = {},
                        std::optional<CountrySet> country = std::nullopt)
      : zone_(std::move(zone)),
        board_(std::move(board)),
        country_(std::move(country)) {}

  // 1900 to 2099, the years of FEASTEL.CAL.
  bool Reaches(int year) const override;

  // Made once per month and kept.
  std::optional<FileRow> ComputedRow(int year, int month) const override;

 private:
  LocalZone zone_;
  std::vector<BoardObservance> board_;
  std::optional<CountrySet> country_;
  mutable std::map<int, FileRow> made_;  // by year * 12 + month - 1
};

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_COMPUTED_ROWS_H_
