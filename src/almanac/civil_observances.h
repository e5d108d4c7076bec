// The holidays of fixed date and those the US sets by weekday, each as the
// law or custom of the given year stood.
//
// Fixed every year: NEWY Jan 1, GROU Feb 2, LINC Feb 12, VALE Feb 14,
// WASH Feb 22, LEAP Feb 29 (leap years), STPA Mar 17, FOOL Apr 1,
// IRS2 Apr 15, FLAG Jun 14, INDE Jul 4, HALL Oct 31, VETS Nov 11,
// XMEV Dec 24, XMAS Dec 25, NYEV Dec 31. DDAY May 5 of 1995 to 2000 only.
//
// By weekday, from the year each began:
//   KING  third Monday of January, from 1986
//   PRES  third Monday of February, from 1971
//   MOTH  second Sunday of May, from 1914
//   ARME  third Saturday of May, from 1950
//   MEMO  May 30 until 1970; last Monday of May from 1971
//   FATH  third Sunday of June, from 1910
//   LABO  first Monday of September
//   COLU  October 12 from 1937 to 1970; second Monday of October from 1971
//   ELEC  Tuesday after the first Monday of November, every year
//   THAN  last Thursday of November until 1938; the next-to-last Thursday in
//         1939, 1940 and 1941, as proclaimed; fourth Thursday from 1942
//   FR13  every Friday the 13th
#ifndef FEASTEL_ALMANAC_CIVIL_OBSERVANCES_H_
#define FEASTEL_ALMANAC_CIVIL_OBSERVANCES_H_

#include "almanac/observance.h"

namespace feastel {

// Appends the fixed and weekday holidays of `year` to `out`.
void AddCivilObservances(int year, Observances& out);

// The same without the days a country set replaces, those of the US alone:
// KING GROU LINC PRES WASH IRS2 DDAY MOTH ARME MEMO FLAG FATH INDE LABO COLU
// ELEC VETS THAN. NEWY VALE STPA FOOL LEAP HALL XMEV XMAS NYEV FR13 stay.
void AddSharedCivilObservances(int year, Observances& out);

// Thanksgiving Day of `year`.
int ThanksgivingDay(int year);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_CIVIL_OBSERVANCES_H_
