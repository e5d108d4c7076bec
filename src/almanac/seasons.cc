// Each season's mean instant is a polynomial in the millennia from 2000; 24
// periodic terms, scaled by the sun's changing speed, correct it. From Jean
// Meeus, Astronomical Algorithms, 2nd edition (1998), chapter 27: the mean
// instants of Table 27.B (years 1000 to 3000), the terms of Table 27.C.
#include "almanac/seasons.h"

#include <array>
#include <cmath>
#include <numbers>

namespace feastel {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

using Polynomial = std::array<double, 5>;

constexpr std::array<Polynomial, 4> kMeanSeasons = {{
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
}};

struct PeriodicTerm {
  double amplitude, phase, rate;
};

constexpr std::array<PeriodicTerm, 24> kPeriodicTerms = {{
    {485, 324.96, 1934.136}, {203, 337.23, 32964.467},
    {199, 342.08, 20.186},   {182, 27.85, 445267.112},
    {156, 73.14, 45036.886}, {136, 171.52, 22518.443},
    {77, 222.54, 65928.934}, {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},  {58, 119.81, 33718.147},
    {52, 297.17, 150.678},   {50, 21.02, 2281.232},
    {45, 247.54, 29929.562}, {44, 325.15, 31555.956},
    {29, 60.93, 4443.417},   {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},  {16, 198.04, 62894.029},
    {14, 199.76, 31436.921}, {12, 95.39, 14577.848},
    {12, 287.11, 31931.756}, {12, 320.81, 34777.259},
    {9, 227.73, 1222.114},   {8, 15.45, 16859.074},
}};

double MeanSeason(int year, Season season) {
  const Polynomial& p = kMeanSeasons[static_cast<int>(season)];
  double y = (year - 2000) / 1000.0;
  return p[0] + y * (p[1] + y * (p[2] + y * (p[3] + y * p[4])));
}

}  // namespace

UtcSeconds SeasonStart(int year, Season season) {
  double mean = MeanSeason(year, season);
  double t = (mean - 2451545.0) / 36525;
  double w = (35999.373 * t - 2.47) * kDegree;
  double speed = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
  double sum = 0;
  for (const PeriodicTerm& term : kPeriodicTerms) {
    sum += term.amplitude * std::cos((term.phase + term.rate * t) * kDegree);
  }
  return UtcOfJde(mean + 0.00001 * sum / speed);
}

}  // namespace feastel
