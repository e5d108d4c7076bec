// A holiday code on a day: what each date rule of the generator yields,
// before the precedence decides which codes a crowded day keeps.
#ifndef FEASTEL_ALMANAC_OBSERVANCE_H_
#define FEASTEL_ALMANAC_OBSERVANCE_H_

#include <string_view>
#include <vector>

#include "almanac/civil_date.h"

namespace feastel {

struct Observance {
  int day = 0;  // day number, civil_date.h
  std::string_view code;

  bool operator==(const Observance&) const = default;
};

using Observances = std::vector<Observance>;

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_OBSERVANCE_H_
