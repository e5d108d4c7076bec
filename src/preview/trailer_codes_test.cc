// Which codes of the four board packages a trailer line holds, one case per
// rule and the texts that look like codes but are not.
#include "preview/trailer_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace feastel {
namespace {

struct CodesCase {
  std::string trailer;
  std::vector<BoardCode> codes;
};

TEST(TrailerCodesTest, FindsTheFirstCodeOfEachKind) {
  const CodesCase cases[] = {
      {"Thanks for calling, and enjoy the holidays!", {}},
      {"Page @SYSOP@ any time", {{"Synchronet", "an @-code", "@SYSOP@"}}},
      {"sysop@bbs.example.com, 100% free", {}},
      {"\x01hBright", {{"Synchronet", "a Ctrl-A code", "\x01h"}}},
      {"Hello |UH, see you", {{"Mystic", "a display code", "|UH"}}},
      {"|07Grey |10green",
       {{"Mystic", "a display code", "|07"}, {"WWIV", "a pipe code", "|07"}}},
      {"Colour |#5 here", {{"WWIV", "a pipe code", "|#5"}}},
      {"It is |@t now", {{"WWIV", "a pipe code", "|@t"}}},
      {"\x03"
       "5green",
       {{"WWIV", "a heart code",
         "\x03"
         "5"}}},
      {"Welcome to %BN!", {{"ENiGMA\u00BD", "an MCI code", "%BN"}}},
      {"A | B, 50% off, %ab, |x", {}},
      {"Pipe at the end |U", {}},
  };
  for (const CodesCase& c : cases) {
    SCOPED_TRACE(c.trailer);
    EXPECT_EQ(FindBoardCodes(c.trailer), c.codes);
  }
}

}  // namespace
}  // namespace feastel
