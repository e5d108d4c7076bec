// The observance lines of FEASTEL.CAL: each rule shape, the optional parts
// in any order, the faults in words, and countdown names centred.
#include "calendar/board_observance.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

using Kind = DateRule::Kind;

struct GoodLine {
  const char* text;
  DateRule rule;
  int from_year, to_year, countdown_days;
  const char* countdown_name;
};

TEST(BoardObservanceTest, ReadsEachRuleShape) {
  const GoodLine lines[] = {
      {"observe BDAY 03-02", {Kind::kFixed, 3, 2, 0, 0, 0}, 1900, 2099, 0, ""},
      {"OBSERVE leap 02-29", {Kind::kFixed, 2, 29, 0, 0, 0}, 1900, 2099, 0, ""},
      {"observe KING 3rd Mon of 01",
       {Kind::kNthWeekday, 1, 0, 1, 3, 0},
       1900,
       2099,
       0,
       ""},
      {"observe MEET 5th sat of 5",
       {Kind::kNthWeekday, 5, 0, 6, 5, 0},
       1900,
       2099,
       0,
       ""},
      {"observe BANK last MON of 08",
       {Kind::kLastWeekday, 8, 0, 1, 0, 0},
       1900,
       2099,
       0,
       ""},
      {"observe VICT mon on/before 05-24",
       {Kind::kOnOrBefore, 5, 24, 1, 0, 0},
       1900,
       2099,
       0,
       ""},
      {"observe SYSD fri on/after 07-24",
       {Kind::kOnOrAfter, 7, 24, 5, 0, 0},
       1900,
       2099,
       0,
       ""},
      {"observe EMON Easter+1",
       {Kind::kEaster, 0, 0, 0, 0, 1},
       1900,
       2099,
       0,
       ""},
      {"observe SHRV easter-47",
       {Kind::kEaster, 0, 0, 0, 0, -47},
       1900,
       2099,
       0,
       ""},
      {"observe EAS easter", {Kind::kEaster, 0, 0, 0, 0, 0}, 1900, 2099, 0, ""},
      {"observe ANNV 09-15 from 1997 countdown 30 \"our 30th birthday\"",
       {Kind::kFixed, 9, 15, 0, 0, 0},
       1997,
       2099,
       30,
       "our 30th birthday"},
      {"observe PIC 3rd sat of 07  countdown 21 \"Picnic\"\tto 2030 from 2020",
       {Kind::kNthWeekday, 7, 0, 6, 3, 0},
       2020,
       2030,
       21,
       "     Picnic      "},
  };
  for (const GoodLine& line : lines) {
    ASSERT_TRUE(IsObservanceText(line.text)) << line.text;
    BoardObservance observance;
    std::optional<std::string> problem = ParseObservance(line.text, observance);
    ASSERT_FALSE(problem) << line.text << ": " << *problem;
    EXPECT_EQ(observance.rule, line.rule) << line.text;
    EXPECT_EQ(observance.from_year, line.from_year) << line.text;
    EXPECT_EQ(observance.to_year, line.to_year) << line.text;
    EXPECT_EQ(observance.countdown_days, line.countdown_days) << line.text;
    EXPECT_EQ(observance.countdown_name, line.countdown_name) << line.text;
  }
  BoardObservance titled;
  ASSERT_FALSE(ParseObservance(
      "observe BOXD 12-26 title \"Boxing Day\" countdown 9 \"Boxing Day\"",
      titled));
  EXPECT_EQ(titled.title, "Boxing Day");
  EXPECT_EQ(titled.countdown_name, "   Boxing Day    ");
  EXPECT_FALSE(IsObservanceText("observer BDAY 03-02"));
  EXPECT_FALSE(IsObservanceText("2027-01  1 NEWY | 2-31 VALENTINES 45"));
}

struct BadLine {
  const char* text;
  const char* what;
};

TEST(BoardObservanceTest, NamesWhatIsWrong) {
  const BadLine lines[] = {
      {"observe",
       "observe needs a code of 1 to 8 letters and digits, then "
       "its rule"},
      {"observe TOOLONGCODE 03-02",
       "observe needs a code of 1 to 8 letters and digits, then its rule"},
      {"observe BDAY",
       "no date rule; write MM-DD, \"3rd mon of 01\", \"last mon of 05\", "
       "\"mon on/after 05-18\" or \"easter+1\""},
      {"observe BDAY 02-30",
       "unknown date rule \"02-30\"; write MM-DD, \"3rd mon of 01\", \"last "
       "mon of 05\", \"mon on/after 05-18\" or \"easter+1\""},
      {"observe BDAY 13-01",
       "unknown date rule \"13-01\"; write MM-DD, \"3rd mon of 01\", \"last "
       "mon of 05\", \"mon on/after 05-18\" or \"easter+1\""},
      {"observe BDAY 3rd mon",
       "bad weekday rule after \"3rd\": write such as \"3rd mon of 01\" or "
       "\"last mon of 05\""},
      {"observe BDAY 6th mon of 01",
       "unknown date rule \"6th\"; write MM-DD, \"3rd mon of 01\", \"last "
       "mon of 05\", \"mon on/after 05-18\" or \"easter+1\""},
      {"observe BDAY mon after 05-18",
       "bad weekday rule after \"mon\": write such as \"mon on/after 05-18\" "
       "or \"fri on/before 12-24\""},
      {"observe BDAY easter+300",
       "bad Easter rule \"easter+300\": write easter, easter+N or easter-N (N "
       "up to 200)"},
      {"observe BDAY 03-02 from 1800", "from needs one year from 1900 to 2099"},
      {"observe BDAY 03-02 from 2030 to 2020", "from 2030 comes after to 2020"},
      {"observe BDAY 03-02 countdown 0 \"x\"",
       "countdown needs its days, 1 to 99, and a name"},
      {"observe BDAY 03-02 countdown 100 \"x\"",
       "countdown needs its days, 1 to 99, and a name"},
      {"observe BDAY 03-02 countdown 30",
       "countdown needs a name after its days"},
      {"observe BDAY 03-02 countdown 30 birthday",
       "countdown needs its name in double quotes, such as \"our birthday\""},
      {"observe BDAY 03-02 countdown 30 \"our thirtieth birthday\"",
       "countdown name \"our thirtieth birthday\" is not 1 to 17 characters"},
      {"observe BDAY 03-02 countdown 30 \"\"",
       "countdown name \"\" is not 1 to 17 characters"},
      {"observe BDAY 03-02 countdown 30 \"open", "a quote is not closed"},
      {"observe BDAY 03-02 title Birthday",
       "title needs its name in double quotes, such as \"our birthday\""},
      {"observe BDAY 03-02 title \"\"", "title \"\" is not 1 to 40 characters"},
      {"observe BDAY 03-02 title \"Caf\xC3\xA9 night\"",
       "title \"Caf?? night\" holds a character other than printable ASCII"},
      {"observe BDAY 03-02 title \"A\" title \"B\"",
       "unexpected \"title\" (after the rule: from YYYY, to YYYY, title "
       "\"TITLE\", countdown DAYS \"NAME\")"},
      {"observe nul 03-02",
       "code \"nul\" names the Windows device NUL, not a screen file"},
      {"observe BDAY 03-02 yearly",
       "unexpected \"yearly\" (after the rule: from YYYY, to YYYY, title "
       "\"TITLE\", countdown DAYS \"NAME\")"},
  };
  for (const BadLine& line : lines) {
    BoardObservance observance;
    std::optional<std::string> problem = ParseObservance(line.text, observance);
    ASSERT_TRUE(problem) << line.text;
    EXPECT_EQ(*problem, line.what) << line.text;
  }
}

TEST(BoardObservanceTest, CentresCountdownNamesInSeventeenColumns) {
  EXPECT_EQ(CentredCountdownName("A"), "        A        ");
  EXPECT_EQ(CentredCountdownName("Picnic"), "     Picnic      ");
  EXPECT_EQ(CentredCountdownName("Sysop Day"), "    Sysop Day    ");
  EXPECT_EQ(CentredCountdownName("16 characters ok"), "16 characters ok ");
  EXPECT_EQ(CentredCountdownName("our 30th birthday"), "our 30th birthday");
}

}  // namespace
}  // namespace feastel
