// Easter Sunday of the Gregorian calendar, and the days the church year
// counts from it.
#ifndef FEASTEL_ALMANAC_COMPUTUS_H_
#define FEASTEL_ALMANAC_COMPUTUS_H_

#include "almanac/civil_date.h"

namespace feastel {

// Easter Sunday of `year` (any year of the Gregorian calendar).
CivilDate EasterSunday(int year);

}  // namespace feastel

#endif  // FEASTEL_ALMANAC_COMPUTUS_H_
