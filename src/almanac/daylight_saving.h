// The days on which US daylight saving time began (DLSS) and ended (DLSF),
// by the federal law of each year:
//   1918, 1919   last Sunday of March to last Sunday of October
//   1942 to 1945 war time all year: began Monday February 9, 1942, ended
//                Sunday September 30, 1945
//   1967 to 1973 last Sunday of April to last Sunday of October
//   1974, 1975   emergency time from January 6, 1974 and February 23, 1975
//                to the last Sunday of October
//   1976 to 1986 last Sunday of April to last Sunday of October
//   1987 to 2006 first Sunday of April to last Sunday of October
//   from 2007    second Sunday of March to first Sunday of November
// In the other years there was no federal daylight saving time, and no day.
#ifndef FEASTEL_ALMANAC_DAYLIGHT_SAVING_H_
#define FEASTEL_ALMANAC_DAYLIGHT_SAVING_H_

#include "almanac/observance.h"

namespace feastel {

// Appends the DLSS and DLSF days of `year` to `out`.
void AddDaylightSaving(int year, Observances& out);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_DAYLIGHT_SAVING_H_
