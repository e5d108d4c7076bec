// Which codes a day keeps when several rules fall on it, and in what order
// (the first code's screens are shown first).
//
// A day keeps at most two codes. A code that gives way to another present
// on the same day is dropped even where room is left:
//   XMEV gives way to HANU, COLU to YOMK, DLSF to HALL.
// The rest are ordered by rank, and the two of highest rank are kept:
//   1. the great feasts and the days of fixed date: XMAS NEWY EAST INDE HALL
//      VETS NYEV XMEV VALE STPA FOOL IRS2 LINC WASH GROU LEAP FLAG DDAY
//   2. the moving holidays: PASS ROSH YOMK THAN HANU GOOD PALM ASHW
//      KING PRES MEMO LABO COLU ELEC MOTH FATH ARME
//   3. the marks of the year: SPRI SUMM AUTU WINT FR13 DLSS DLSF
//   4. FULL, which is therefore never first beside another code.
#ifndef FEASTEL_ALMANAC_PRECEDENCE_H_
#define FEASTEL_ALMANAC_PRECEDENCE_H_

#include <string_view>
#include <vector>

namespace feastel {

// The rank of one of the 43 codes, 0 the highest; -1 for any other text.
int CodeRank(std::string_view code);

// The codes `day_codes` keeps, first code first: none, one or two.
std::vector<std::string_view> KeptCodes(
    std::vector<std::string_view> day_codes);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_PRECEDENCE_H_
