// The countdowns of a year under a country set. Each day counts down to the
// nearest day whose countdown has started:
//   - the built-in countdowns whose day the year holds (Valentine's Day,
//     St. Patrick's Day, Easter, Halloween, Christmas, New Year's Day, and
//     Mother's Day, Father's Day, Labor Day, Thanksgiving and the rest where
//     the set writes their codes) follow one another as in the built-in
//     calendar: each starts the day after the built-in countdown day before
//     it, and at most 99 days before its own day;
//   - a countdown of the set or of the board starts its own number of days
//     before its day.
// Of two as near, the board's wins, then the set's (each in its file's
// order), then the built-in one. A day that no countdown reaches counts down
// to the next full moon.
#ifndef FEASTEL_ALMANAC_COUNTRY_COUNTDOWNS_H_
#define FEASTEL_ALMANAC_COUNTRY_COUNTDOWNS_H_

#include <vector>

#include "almanac/countdown_spans.h"
#include "almanac/observance.h"
#include "almanac/observance_sets.h"

namespace feastel {

// The spans of `year` in day order, from its observances (with the set's).
std::vector<CountdownSpan> CountrySetSpans(int year,
                                           const Observances& observances,
                                           const ObservanceSets& sets);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_COUNTRY_COUNTDOWNS_H_
