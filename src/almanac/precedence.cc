// The rank table and the give-way pairs of the precedence, applied to the
// codes of one day.
#include "almanac/precedence.h"

#include <algorithm>
#include <array>

namespace feastel {
namespace {

constexpr std::array<std::string_view, 43> kRanked = {
    "XMAS", "NEWY", "EAST", "INDE", "HALL", "VETS", "NYEV", "XMEV", "VALE",
    "STPA", "FOOL", "IRS2", "LINC", "WASH", "GROU", "LEAP", "FLAG", "DDAY",
    "PASS", "ROSH", "YOMK", "THAN", "HANU", "GOOD", "PALM", "ASHW", "KING",
    "PRES", "MEMO", "LABO", "COLU", "ELEC", "MOTH", "FATH", "ARME", "SPRI",
    "SUMM", "AUTU", "WINT", "FR13", "DLSS", "DLSF", "FULL",
};

struct GiveWay {
  std::string_view yields, to;
};

constexpr std::array<GiveWay, 3> kGiveWay = {{
    {"XMEV", "HANU"},
    {"COLU", "YOMK"},
    {"DLSF", "HALL"},
}};

bool Contains(const std::vector<std::string_view>& codes,
              std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool GivesWay(const std::vector<std::string_view>& codes,
              std::string_view code) {
  return std::any_of(kGiveWay.begin(), kGiveWay.end(), [&](const GiveWay& g) {
    return g.yields == code && Contains(codes, g.to);
  });
}

}  // namespace

int CodeRank(std::string_view code) {
  auto found = std::find(kRanked.begin(), kRanked.end(), code);
  return found == kRanked.end() ? -1
                                : static_cast<int>(found - kRanked.begin());
}

std::vector<std::string_view> KeptCodes(
    std::vector<std::string_view> day_codes) {
  std::vector<std::string_view> kept;
  for (std::string_view code : day_codes) {
    if (!GivesWay(day_codes, code) && !Contains(kept, code))
      kept.push_back(code);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](std::string_view a, std::string_view b) {
                     return CodeRank(a) < CodeRank(b);
                   });
  if (kept.size() > 2) kept.resize(2);
  return kept;
}

}  // namespace feastel
