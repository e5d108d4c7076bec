// Checks which codes a crowded day keeps, and in what order.
#include "almanac/precedence.h"

#include <gtest/gtest.h>

#include <set>

#include "calendar/built_in_codes.h"

namespace feastel {
namespace {

struct Case {
  std::vector<std::string_view> day_codes;
  std::vector<std::string_view> kept;
};

TEST(PrecedenceTest, KeptCodesOfCrowdedDays) {
  const Case kCases[] = {
      {{"FULL"}, {"FULL"}},
      {{"FULL", "KING"}, {"KING", "FULL"}},
      {{"ASHW", "LINC"}, {"LINC", "ASHW"}},
      {{"PALM", "FOOL"}, {"FOOL", "PALM"}},
      {{"DLSS", "EAST"}, {"EAST", "DLSS"}},
      {{"SUMM", "FATH"}, {"FATH", "SUMM"}},
      {{"IRS2", "EAST"}, {"EAST", "IRS2"}},
      {{"XMEV", "HANU"}, {"HANU"}},
      {{"COLU", "YOMK"}, {"YOMK"}},
      {{"DLSF", "HALL"}, {"HALL"}},
      {{"XMEV", "HANU", "FULL"}, {"HANU", "FULL"}},
      {{"FULL", "PASS", "FOOL"}, {"FOOL", "PASS"}},
      {{"FR13", "FULL", "GOOD"}, {"GOOD", "FR13"}},
      {{"HANU", "THAN"}, {"THAN", "HANU"}},
      {{}, {}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(KeptCodes(c.day_codes), c.kept)
        << c.day_codes.size() << " codes, first "
        << (c.day_codes.empty() ? "" : c.day_codes[0]);
  }
}

TEST(PrecedenceTest, EveryBuiltInCodeHasItsOwnRank) {
  std::set<int> ranks;
  for (std::string_view code : BuiltInCodes()) {
    int rank = CodeRank(code);
    EXPECT_GE(rank, 0) << code;
    ranks.insert(rank);
  }
  EXPECT_EQ(ranks.size(), BuiltInCodes().size());
  EXPECT_EQ(CodeRank("PICNIC"), -1);
  EXPECT_EQ(CodeRank("full"), -1);
}

}  // namespace
}  // namespace feastel
