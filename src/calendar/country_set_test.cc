// Country sets: where a board's set is found, what a faulty set says, and
// how FEASTEL.CAL's rows count down to the set's codes.
#include "calendar/country_set.h"

#include <gtest/gtest.h>

#include "calendar/calendar_file.h"
#include "tests/support/memory_files.h"

namespace feastel {
namespace {

constexpr char kInstalled[] = "/usr/share/feastel/countries";
constexpr char kSet[] =
    "\xEF\xBB\xBF# Testland: its days.\r\n"
    "name = Testland (the north)\r\n"
    "\r\n"
    "observe BOXD 12-26 title \"Boxing Day\"   # after Christmas\r\n"
    "observe CANA 07-01 countdown 30 \"Canada Day\"\r\n";

TEST(CountrySetTest, ReadsTheNameAndTheObservances) {
  LoadedCountrySet loaded = ParseCountrySet("XX", "countries/XX.CAL", kSet);
  ASSERT_TRUE(loaded.set) << *loaded.problem;
  EXPECT_EQ(loaded.set->name, "Testland (the north)");
  ASSERT_EQ(loaded.set->observances.size(), 2u);
  EXPECT_EQ(loaded.set->observances[0].title, "Boxing Day");
  EXPECT_EQ(loaded.set->observances[1].line, 5);
  // "Canada Day" has 10 characters, so its 7 blanks split as 3 before and 4 after to fill 17
  // columns.
  EXPECT_EQ(loaded.set->observances[1].countdown_name, "   Canada Day    ");
  // Without a name line, the set is called by its code.
  EXPECT_EQ(ParseCountrySet("XX", "x", "observe A 01-02").set->name, "XX");
}

TEST(CountrySetTest, AFaultNamesTheFileAndLine) {
  using namespace std::string_literals;
  struct Faulty {
    std::string text;
    const char* problem;
  };
  // The last case uses an s-literal so its NUL stays in the std::string instead of ending it; the
  // row case shows FEASTEL.CAL rows have no place in a country file.
  const Faulty cases[] = {
      {"name = A\nname = B\n", "countries/XX.CAL line 2: name is set twice"},
      {"# ok\nzone = Europe/London\n",
       "countries/XX.CAL line 2: expected an observe line or name = TEXT, "
       "found \"zone = Europe/London\""},
      {"observe BOXD 12-32\n",
       "countries/XX.CAL line 1: unknown date rule \"12-32\"; write MM-DD, "
       "\"3rd mon of 01\", \"last mon of 05\", \"mon on/after 05-18\" or "
       "\"easter+1\""},
      {"2027-01 1 NEWY | 2-31 VALENTINES 45\n",
       "countries/XX.CAL line 1: expected an observe line or name = TEXT, "
       "found \"2027-01 1 NEWY | 2-31 VALENTINES 45\""},
      {"name = \x01\n",
       "countries/XX.CAL line 1: name needs 1 to 60 printable ASCII "
       "characters"},
      {"observe A 01-02\n\0"s, "countries/XX.CAL: is not ASCII or UTF-8 text"},
  };
  for (const Faulty& c : cases) {
    LoadedCountrySet loaded = ParseCountrySet("XX", "countries/XX.CAL", c.text);
    EXPECT_FALSE(loaded.set) << c.text;
    EXPECT_EQ(loaded.problem.value_or(""), c.problem) << c.text;
  }
}

TEST(CountrySetTest, TheBoardsOwnSetComesBeforeTheInstalledOne) {
  testing::MemoryFiles files;
  files.SetCountrySetDirectories({kInstalled});
  files.AddFile(std::string(kInstalled) + "/XX.CAL", kSet);
  // A lower-case code still finds XX.CAL, and the set's code is kept upper-cased.
  LoadedCountrySet installed = LoadCountrySet(files, "xx");
  ASSERT_TRUE(installed.set);
  EXPECT_EQ(installed.set->path, std::string(kInstalled) + "/XX.CAL");
  EXPECT_EQ(installed.set->code, "XX");

  // The board's own file, named in lower case, is found ignoring case and comes before the
  // installed one.
  files.AddFile("countries/xx.cal", "name = Our own Testland\n");
  LoadedCountrySet own = LoadCountrySet(files, "XX");
  ASSERT_TRUE(own.set);
  EXPECT_EQ(own.set->name, "Our own Testland");
  EXPECT_EQ(own.set->path, "countries/xx.cal");

  // The fault lists every directory searched, the board's own first.
  LoadedCountrySet missing = LoadCountrySet(files, "YY");
  EXPECT_EQ(missing.problem.value_or(""),
            "no country set \"YY\" in countries, "
            "/usr/share/feastel/countries");
}

TEST(CountrySetTest, RowsMayCountDownToTheSetsCodes) {
  testing::MemoryFiles files;
  files.SetCountrySetDirectories({kInstalled});
  files.AddFile(std::string(kInstalled) + "/XX.CAL", kSet);
  // The lower-case code chooses set XX, whose CANA code the row then counts down to: days 1 to 30
  // with base 31.
  const std::string calendar =
      "country = xx\n"
      "2027-06 | 1-30 CANA 31\n";
  files.AddFile("FEASTEL.CAL", calendar);
  LoadedCalendar loaded = LoadBoardCalendar(files);
  ASSERT_FALSE(loaded.problem) << loaded.problem->what;
  ASSERT_TRUE(loaded.country);
  EXPECT_EQ(loaded.country->name, "Testland (the north)");
  // The segment takes the countdown name the set gave CANA.
  EXPECT_EQ(loaded.file.RowFor(2027, 6)->segments[0].own_name,
            "   Canada Day    ");

  // Without the set, its codes are no labels: the file is faulty, and why
  // the set was not read is said too.
  files.Remove(std::string(kInstalled) + "/XX.CAL");
  LoadedCalendar without = LoadBoardCalendar(files);
  ASSERT_TRUE(without.problem);
  EXPECT_EQ(without.problem->line, 2);
  EXPECT_EQ(without.country_problem.value_or(""),
            "no country set \"XX\" in countries, "
            "/usr/share/feastel/countries");

  // US is the built-in days, with no file to read.
  files.AddFile("FEASTEL.CAL", "country = US\n");
  // US needs no file: no set is loaded and neither problem is set.
  LoadedCalendar us = LoadBoardCalendar(files);
  EXPECT_FALSE(us.problem);
  EXPECT_FALSE(us.country);
  EXPECT_FALSE(us.country_problem);
}

}  // namespace
}  // namespace feastel
