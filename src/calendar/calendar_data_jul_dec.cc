// The built-in calendar for July to December: one table per month, its default
// row first, then the rows of the two-digit years that have their own.
//
// A row is {year, holiday days, countdown segments}. A holiday day is
// {day, code} or {day, code, second code}; a segment {first day, last day,
// name, base} counts base - day on those of its days that are no holiday.
// The rows are the whole truth: where a day or a count looks off against the
// real calendar, the row still stands as written.
#include <array>

#include "calendar/calendar_halves.h"

namespace feastel {
namespace {

using enum CountdownLabel;

// The tables keep one layout for every row, so that rows can be compared
// column by column.
// clang-format off

// July (month 7).
constexpr CalendarRow kJuly[] = {
    {kDefaultYear,
     {{{4, "INDE"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kHalloween, 61}}}},
    {94,
     {{{4, "INDE"}, {5, "LABO"}}},
     {{{1, 3, kIndependence, 4}, {6, 31, kHalloween, 61}}}},
    {95,
     {{{4, "INDE"}, {12, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 66}}}},
    {96,
     {{{4, "INDE"}, {30, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 64}}}},
    {97,
     {{{4, "INDE"}, {19, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 63}}}},
    {98,
     {{{4, "INDE"}, {9, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 69}}}},
    {99,
     {{{4, "INDE"}, {28, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 68}}}},
    {0,
     {{{4, "INDE"}, {16, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 66}}}},
    {1,
     {{{4, "INDE"}, {5, "FULL"}, {13, "FR13"}}},
     {{{1, 3, kIndependence, 4}, {6, 31, kLabor, 64}}}},
    {2,
     {{{4, "INDE"}, {24, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 63}}}},
    {3,
     {{{4, "INDE"}, {13, "FULL"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kLabor, 62}}}},
    {4,
     {{{4, "INDE"}, {13, "FR13"}}},
     {{{1, 3, kIndependence, 4}, {5, 31, kHalloween, 61}}}},
};

// August (month 8).
constexpr CalendarRow kAugust[] = {
    {kDefaultYear, {}, {{{1, 31, kHalloween, 61}}}},
    {94, {{{5, "LABO"}}}, {{{1, 31, kHalloween, 61}}}},
    {95, {{{10, "FULL"}}}, {{{1, 31, kLabor, 36}}}},
    {96, {{{28, "FULL"}}}, {{{1, 31, kLabor, 35}}}},
    {97, {{{18, "FULL"}}}, {{{1, 31, kLabor, 33}}}},
    {98, {{{7, "FULL"}}}, {{{1, 31, kLabor, 38}}}},
    {99, {{{13, "FR13"}, {26, "FULL"}}}, {{{1, 31, kLabor, 37}}}},
    {0, {{{14, "FULL"}}}, {{{1, 31, kLabor, 35}}}},
    {1, {{{3, "FULL"}}}, {{{1, 31, kLabor, 34}}}},
    {2, {{{22, "FULL"}}}, {{{1, 31, kLabor, 33}}}},
    {3, {{{11, "FULL"}}}, {{{1, 31, kLabor, 32}}}},
    {4, {{{13, "FR13"}}}, {{{1, 31, kHalloween, 61}}}},
};

// September (month 9).
constexpr CalendarRow kSeptember[] = {
    {kDefaultYear, {}, {{{1, 30, kHalloween, 61}}}},
    {94, {{{5, "LABO"}}}, {{{1, 30, kHalloween, 61}}}},
    {95,
     {{{4, "LABO"}, {8, "FULL"}, {23, "AUTU"}, {25, "ROSH"}}},
     {{{1, 3, kLabor, 4}, {5, 30, kHalloween, 61}}}},
    {96,
     {{{2, "LABO"}, {13, "FR13"}, {14, "ROSH"}, {22, "AUTU"}, {23, "YOMK"},
       {26, "FULL"}}},
     {{{1, 1, kLabor, 2}, {3, 30, kHalloween, 61}}}},
    {97,
     {{{1, "LABO"}, {16, "FULL"}, {22, "AUTU"}}},
     {{{2, 30, kHalloween, 61}}}},
    {98,
     {{{6, "FULL"}, {7, "LABO"}, {21, "ROSH"}, {22, "AUTU"}, {30, "YOMK"}}},
     {{{1, 5, kLabor, 7}, {8, 29, kHalloween, 61}}}},
    {99,
     {{{6, "LABO"}, {11, "ROSH"}, {20, "YOMK"}, {23, "AUTU"}, {25, "FULL"}}},
     {{{1, 5, kLabor, 6}, {7, 30, kHalloween, 61}}}},
    {0,
     {{{4, "LABO"}, {13, "FULL"}, {22, "AUTU"}, {30, "ROSH"}}},
     {{{1, 3, kLabor, 4}, {5, 29, kHalloween, 61}}}},
    {1,
     {{{2, "FULL"}, {3, "LABO"}}},
     {{{1, 1, kLabor, 3}, {4, 30, kHalloween, 61}}}},
    {2,
     {{{2, "LABO"}, {21, "FULL"}}},
     {{{1, 1, kLabor, 2}, {3, 30, kHalloween, 61}}}},
    {3, {{{1, "LABO"}, {10, "FULL"}}}, {{{2, 30, kHalloween, 61}}}},
};

// October (month 10).
constexpr CalendarRow kOctober[] = {
    {kDefaultYear, {{{31, "HALL"}}}, {{{1, 30, kHalloween, 31}}}},
    {95,
     {{{4, "YOMK"}, {8, "FULL"}, {9, "COLU"}, {13, "FR13"}, {29, "DLSF"},
       {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {96,
     {{{14, "COLU"}, {26, "FULL"}, {27, "DLSF"}, {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {97,
     {{{2, "ROSH"}, {11, "YOMK"}, {13, "COLU"}, {15, "FULL"}, {26, "DLSF"},
       {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {98,
     {{{5, "FULL"}, {12, "COLU"}, {25, "DLSF"}, {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {99,
     {{{11, "COLU"}, {24, "FULL"}, {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {0,
     {{{9, "YOMK"}, {13, "FR13"}, {29, "DLSF"}, {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {1,
     {{{2, "FULL"}, {8, "COLU"}, {28, "DLSF"}, {31, "HALL", "FULL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {2,
     {{{14, "COLU"}, {21, "FULL"}, {27, "DLSF"}, {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
    {3,
     {{{10, "FULL"}, {13, "COLU"}, {26, "DLSF"}, {31, "HALL"}}},
     {{{1, 30, kHalloween, 31}}}},
};

// November (month 11).
constexpr CalendarRow kNovember[] = {
    {kDefaultYear, {{{11, "VETS"}}}, {{{1, 30, kChristmas, 55}}}},
    {94,
     {{{11, "VETS"}, {24, "THAN"}}},
     {{{1, 23, kThanksgiving, 24}, {25, 30, kChristmas, 55}}}},
    {95,
     {{{7, "ELEC", "FULL"}, {11, "VETS"}, {23, "THAN"}}},
     {{{1, 22, kThanksgiving, 23}, {24, 30, kChristmas, 55}}}},
    {96,
     {{{5, "ELEC"}, {11, "VETS"}, {24, "FULL"}, {28, "THAN"}}},
     {{{1, 27, kThanksgiving, 28}, {29, 30, kChristmas, 55}}}},
    {97,
     {{{4, "ELEC"}, {11, "VETS"}, {14, "FULL"}, {27, "THAN"}}},
     {{{1, 26, kThanksgiving, 27}, {28, 30, kChristmas, 55}}}},
    {98,
     {{{3, "ELEC", "FULL"}, {11, "VETS"}, {13, "FR13"}, {26, "THAN"}}},
     {{{1, 25, kThanksgiving, 26}, {27, 30, kChristmas, 55}}}},
    {99,
     {{{2, "ELEC"}, {11, "VETS"}, {23, "FULL"}, {25, "THAN"}}},
     {{{1, 24, kThanksgiving, 25}, {26, 30, kChristmas, 55}}}},
    {0,
     {{{7, "ELEC"}, {11, "VETS", "FULL"}, {23, "THAN"}}},
     {{{1, 22, kThanksgiving, 23}, {24, 30, kChristmas, 55}}}},
    {1,
     {{{11, "VETS"}, {22, "THAN"}, {30, "FULL"}}},
     {{{1, 21, kThanksgiving, 22}, {23, 29, kChristmas, 55}}}},
    {2,
     {{{11, "VETS"}, {19, "FULL"}, {28, "THAN"}}},
     {{{1, 27, kThanksgiving, 28}, {29, 30, kChristmas, 55}}}},
    {3,
     {{{8, "FULL"}, {11, "VETS"}, {27, "THAN"}}},
     {{{1, 26, kThanksgiving, 27}, {28, 30, kChristmas, 55}}}},
};

// December (month 12).
constexpr CalendarRow kDecember[] = {
    {kDefaultYear,
     {{{24, "XMEV"}, {25, "XMAS"}, {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {94,
     {{{17, "FULL"}, {21, "WINT"}, {24, "XMEV"}, {25, "XMAS"}, {28, "HANU"},
       {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {95,
     {{{6, "FULL"}, {18, "HANU"}, {22, "WINT"}, {24, "XMEV"}, {25, "XMAS"},
       {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {96,
     {{{6, "HANU"}, {13, "FR13"}, {21, "WINT"}, {24, "XMEV"}, {25, "XMAS"},
       {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {97,
     {{{13, "FULL"}, {21, "WINT"}, {24, "HANU"}, {25, "XMAS"}, {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {98,
     {{{3, "FULL"}, {14, "HANU"}, {21, "WINT"}, {24, "XMEV"}, {25, "XMAS"},
       {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {99,
     {{{4, "HANU"}, {22, "WINT", "FULL"}, {24, "XMEV"}, {25, "XMAS"},
       {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {0,
     {{{11, "FULL"}, {21, "WINT"}, {22, "HANU"}, {24, "XMEV"}, {25, "XMAS"},
       {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {1,
     {{{24, "XMEV"}, {25, "XMAS"}, {30, "FULL"}, {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 29, kNewYears, 32}}}},
    {2,
     {{{13, "FR13"}, {19, "FULL"}, {24, "XMEV"}, {25, "XMAS"}, {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
    {3,
     {{{8, "FULL"}, {24, "XMEV"}, {25, "XMAS"}, {31, "NYEV"}}},
     {{{1, 23, kChristmas, 25}, {26, 30, kNewYears, 32}}}},
};
// clang-format on

constexpr std::array<std::span<const CalendarRow>, 6> kSecondHalf = {
    kJuly, kAugust, kSeptember, kOctober, kNovember, kDecember,
};

}  // namespace

std::span<const CalendarRow> RowsJulyToDecember(int month) {
  return kSecondHalf.at(month - 7);
}

}  // namespace feastel
