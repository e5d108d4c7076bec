// Delta T by the polynomial fits of Espenak and Meeus to the observed values
// of 1900 to 2005, and a smooth extrapolation after them.
#include "almanac/dynamical_time.h"

#include <cmath>

namespace feastel {
namespace {

constexpr double kJdOfUnixEpoch = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysPerYear = 365.25;

}  // namespace

double DeltaTSeconds(double year) {
  if (year < 1920) {
    double t = year - 1900;
    return -2.79 +
           t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
  }
  if (year < 1941) {
    double t = year - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
  }
  if (year < 1961) {
    double t = year - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (year < 1986) {
    double t = year - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (year < 2005) {
    double t = year - 2000;
    return 63.86 +
           t * (0.3345 +
                t * (-0.060374 +
                     t * (0.0017275 + t * (0.000651814 + 0.00002373599 * t))));
  }
  // Ahead of the observations: a parabola that leaves the value of 2005 at
  // its observed rate and meets the long-term parabola of Morrison and
  // Stephenson, -20 + 32 u^2 with u in centuries from 1820, in 2100.
  double t = year - 2005;
  return 64.69 + t * (0.33 + 0.014943 * t);
}

UtcSeconds UtcOfJde(double jde) {
  double year = 2000 + (jde - 2451545.0) / kDaysPerYear;
  double seconds =
      (jde - kJdOfUnixEpoch) * kSecondsPerDay - DeltaTSeconds(year);
  return static_cast<UtcSeconds>(std::llround(seconds));
}

}  // namespace feastel
