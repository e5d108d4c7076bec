// Full moon k + 1/2 lunations after the new moon of January 6, 2000: the
// mean phase, the periodic terms in the anomalies of sun and moon and the
// moon's argument of latitude, and the fourteen planetary terms, as Jean
// Meeus gives them in Astronomical Algorithms, 2nd edition (1998), chapter
// 49, "Phases of the Moon".
#include "almanac/moon_phases.h"

#include <array>
#include <cmath>
#include <numbers>

namespace feastel {
namespace {

constexpr double kLunationsPerYear = 12.3685;
constexpr double kDegree = std::numbers::pi / 180;

double Sin(double degrees) { return std::sin(degrees * kDegree); }

struct Arguments {
  double t, e, sun_anomaly, moon_anomaly, latitude, node;
};

Arguments ArgumentsOf(double k) {
  double t = k / 1236.85;
  double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  return Arguments{
      t,
      1 - 0.002516 * t - 0.0000074 * t2,
      2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3,
      201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 -
          0.000000058 * t4,
      160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 +
          0.000000011 * t4,
      124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3,
  };
}

double FullMoonTerms(const Arguments& a) {
  double m = a.sun_anomaly, mp = a.moon_anomaly, f = a.latitude, e = a.e;
  return -0.40614 * Sin(mp) + 0.17302 * e * Sin(m) + 0.01614 * Sin(2 * mp) +
         0.01043 * Sin(2 * f) + 0.00734 * e * Sin(mp - m) -
         0.00515 * e * Sin(mp + m) + 0.00209 * e * e * Sin(2 * m) -
         0.00111 * Sin(mp - 2 * f) - 0.00057 * Sin(mp + 2 * f) +
         0.00056 * e * Sin(2 * mp + m) - 0.00042 * Sin(3 * mp) +
         0.00042 * e * Sin(m + 2 * f) + 0.00038 * e * Sin(m - 2 * f) -
         0.00024 * e * Sin(2 * mp - m) - 0.00017 * Sin(a.node) -
         0.00007 * Sin(mp + 2 * m) + 0.00004 * Sin(2 * mp - 2 * f) +
         0.00004 * Sin(3 * m) + 0.00003 * Sin(mp + m - 2 * f) +
         0.00003 * Sin(2 * mp + 2 * f) - 0.00003 * Sin(mp + m + 2 * f) +
         0.00003 * Sin(mp - m + 2 * f) - 0.00002 * Sin(mp - m - 2 * f) -
         0.00002 * Sin(3 * mp + m) + 0.00002 * Sin(4 * mp);
}

struct PlanetaryTerm {
  double amplitude, base, rate;
};

constexpr std::array<PlanetaryTerm, 13> kPlanetaryTerms = {{
    {0.000165, 251.88, 0.016321},
    {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478},
    {0.000110, 84.66, 18.206239},
    {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},
    {0.000056, 154.84, 7.306860},
    {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},
    {0.000040, 291.34, 1.844379},
    {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099},
    {0.000023, 331.55, 3.592518},
}};

double PlanetaryTerms(double k, double t) {
  double sum = 0.000325 * Sin(299.77 + 0.107408 * k - 0.009173 * t * t);
  for (const PlanetaryTerm& term : kPlanetaryTerms) {
    sum += term.amplitude * Sin(term.base + term.rate * k);
  }
  return sum;
}

double FullMoonJde(double k) {
  Arguments a = ArgumentsOf(k);
  double t = a.t;
  double mean = 2451550.09766 + 29.530588861 * k + 0.00015437 * t * t -
                0.000000150 * t * t * t + 0.00000000073 * t * t * t * t;
  return mean + FullMoonTerms(a) + PlanetaryTerms(k, t);
}

}  // namespace

std::vector<UtcSeconds> FullMoons(int first_year, int last_year) {
  double k = std::floor((first_year - 2000) * kLunationsPerYear) - 2.5;
  double end_k = std::ceil((last_year + 1 - 2000) * kLunationsPerYear) + 2.5;
  std::vector<UtcSeconds> moons;
  for (; k <= end_k; k += 1) moons.push_back(UtcOfJde(FullMoonJde(k)));
  return moons;
}

}  // namespace feastel
