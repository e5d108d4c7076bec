// Tests for the list of built-in codes against the vocabulary written out by
// hand in the test fixtures, and for telling an operator's code from them.
#include "calendar/built_in_codes.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/fixtures.h"

namespace feastel {
namespace {

TEST(BuiltInCodesTest, AreExactlyTheFortyThreeOfTheVocabulary) {
  std::set<std::string_view> listed(BuiltInCodes().begin(),
                                    BuiltInCodes().end());
  std::set<std::string_view> expected(testing::kHolidayCodes.begin(),
                                      testing::kHolidayCodes.end());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(listed.size(), BuiltInCodes().size());  // none listed twice
}

TEST(BuiltInCodesTest, TellsAnOperatorsCodeFromABuiltInOne) {
  for (std::string_view code : testing::kHolidayCodes) {
    EXPECT_TRUE(IsBuiltInCode(code)) << code;
  }
  for (std::string_view code : {"xmas", "XMAS ", "PICNIC", "", "XMA"}) {
    EXPECT_FALSE(IsBuiltInCode(code)) << '"' << code << '"';
  }
}

}  // namespace
}  // namespace feastel
