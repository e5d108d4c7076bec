// The fixed list of the built-in holiday codes and a look-up in it.
#include "calendar/built_in_codes.h"

#include <algorithm>

namespace feastel {

const std::array<std::string_view, 43>& BuiltInCodes() {
  static constexpr std::array<std::string_view, 43> kCodes = {
      "NEWY", "FULL", "FR13", "KING", "GROU", "LEAP", "LINC", "ASHW", "VALE",
      "PRES", "WASH", "STPA", "SPRI", "PALM", "GOOD", "EAST", "FOOL", "PASS",
      "DLSS", "IRS2", "DDAY", "MOTH", "ARME", "MEMO", "FLAG", "SUMM", "FATH",
      "INDE", "LABO", "AUTU", "ROSH", "YOMK", "HALL", "COLU", "DLSF", "ELEC",
      "VETS", "THAN", "WINT", "HANU", "XMEV", "XMAS", "NYEV",
  };
  return kCodes;
}

bool IsBuiltInCode(std::string_view code) {
  const auto& codes = BuiltInCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace feastel
