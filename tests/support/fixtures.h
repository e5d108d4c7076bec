// Data and helpers that many tests share: the built-in calendar's holiday
// codes, an old bulletin's bytes, a board laid out on disk and a CR LF line
// splitter.
#ifndef FEASTEL_TESTS_SUPPORT_FIXTURES_H_
#define FEASTEL_TESTS_SUPPORT_FIXTURES_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace feastel::testing {

// The 43 holiday codes of the built-in calendar, in calendar order.
inline constexpr std::array<std::string_view, 43> kHolidayCodes = {
    "NEWY", "FULL", "FR13", "KING", "GROU", "LEAP", "LINC", "ASHW", "VALE",
    "PRES", "WASH", "STPA", "SPRI", "PALM", "GOOD", "EAST", "FOOL", "PASS",
    "DLSS", "IRS2", "DDAY", "MOTH", "ARME", "MEMO", "FLAG", "SUMM", "FATH",
    "INDE", "LABO", "AUTU", "ROSH", "YOMK", "HALL", "COLU", "DLSF", "ELEC",
    "VETS", "THAN", "WINT", "HANU", "XMEV", "XMAS", "NYEV",
};

// What a bulletin held before the run under test.
inline constexpr char kOldBulletin[] = "yesterday's bulletin\r\n";

// Makes the directories "screens" and "bulletins" in `root`.
void MakeBoardDirectories(const std::string& root);

// The lines of `text`, each of which must end in CR LF; text after the last
// CR LF fails the test.
std::vector<std::string> CrLfLines(const std::string& text);

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_FIXTURES_H_
