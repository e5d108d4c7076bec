// The Gregorian computus in its whole-number form: the golden number, the
// century corrections of sun and moon, the epact and the Sunday letter, as
// the method of Meeus, Jones and Butcher in Jean Meeus, Astronomical
// Algorithms, 2nd edition (1998), chapter 8, "Date of Easter".
#include "almanac/computus.h"

namespace feastel {

CivilDate EasterSunday(int year) {
  int golden = year % 19;
  int century = year / 100;
  int year_of_century = year % 100;
  int leap_centuries = century / 4;
  int century_rest = century % 4;
  int moon_shift = (century + 8) / 25;
  int moon_correction = (century - moon_shift + 1) / 3;
  int epact =
      (19 * golden + century - leap_centuries - moon_correction + 15) % 30;
  int sunday = (32 + 2 * century_rest + 2 * (year_of_century / 4) - epact -
                year_of_century % 4) %
               7;
  int late = (golden + 11 * epact + 22 * sunday) / 451;
  int from_march = epact + sunday - 7 * late + 114;
  return CivilDate{year, from_march / 31, from_march % 31 + 1};
}

}  // namespace feastel
