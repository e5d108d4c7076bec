// Computes a month's row on first use; a year view asks for each month
// about thirty times.
#include "almanac/computed_rows.h"

#include "almanac/year_rows.h"
#include "calendar/file_row_parse.h"

namespace feastel {

bool ComputedRows::Reaches(int year) const {
  return year >= kFirstFileYear && year <= kLastFileYear;
}

std::optional<FileRow> ComputedRows::ComputedRow(int year, int month) const {
  if (!Reaches(year) || month < 1 || month > 12) return std::nullopt;
  int key = year * 12 + month - 1;
  auto found = made_.find(key);
  if (found == made_.end()) {
    ObservanceSets sets{board_, country_ ? &*country_ : nullptr};
    found = made_.emplace(key, MonthRow(year, month, zone_, sets)).first;
  }
  return found->second;
}

}  // namespace feastel
