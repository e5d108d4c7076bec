// The built-in calendar for January to June: one table per month, its default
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

// January (month 1).
constexpr CalendarRow kJanuary[] = {
    {kDefaultYear, {{{1, "NEWY"}}}, {{{2, 31, kValentines, 45}}}},
    {95,
     {{{1, "NEWY"}, {13, "FR13"}, {16, "KING", "FULL"}}},
     {{{2, 31, kValentines, 45}}}},
    {96,
     {{{1, "NEWY"}, {5, "FULL"}, {15, "KING"}}},
     {{{2, 31, kValentines, 45}}}},
    {97,
     {{{1, "NEWY"}, {20, "KING"}, {23, "FULL"}}},
     {{{2, 31, kValentines, 45}}}},
    {98,
     {{{1, "NEWY"}, {12, "FULL"}, {19, "KING"}}},
     {{{2, 31, kValentines, 45}}}},
    {99,
     {{{1, "NEWY", "FULL"}, {18, "KING"}, {31, "FULL"}}},
     {{{2, 30, kValentines, 45}}}},
    {0,
     {{{1, "NEWY"}, {17, "KING"}, {20, "FULL"}}},
     {{{2, 31, kValentines, 45}}}},
    {1,
     {{{1, "NEWY"}, {9, "FULL"}, {15, "KING"}}},
     {{{2, 31, kValentines, 45}}}},
    {2,
     {{{1, "NEWY"}, {21, "KING"}, {28, "FULL"}}},
     {{{2, 31, kValentines, 45}}}},
    {3,
     {{{1, "NEWY"}, {18, "FULL"}, {20, "KING"}}},
     {{{2, 31, kValentines, 45}}}},
};

// February (month 2).
constexpr CalendarRow kFebruary[] = {
    {kDefaultYear,
     {{{2, "GROU"}, {12, "LINC"}, {14, "VALE"}, {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 45}}}},
    {95,
     {{{2, "GROU"}, {12, "LINC"}, {14, "VALE"}, {15, "FULL"}, {20, "PRES"},
       {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {16, 28, kStPatricks, 45}}}},
    {96,
     {{{2, "GROU"}, {4, "FULL"}, {12, "LINC"}, {14, "VALE"}, {19, "PRES"},
       {20, "ASHW"}, {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 46}}}},
    {97,
     {{{2, "GROU"}, {12, "LINC", "ASHW"}, {14, "VALE"}, {17, "PRES"},
       {22, "WASH", "FULL"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 45}}}},
    {98,
     {{{2, "GROU"}, {11, "FULL"}, {12, "LINC"}, {13, "FR13"}, {14, "VALE"},
       {16, "PRES"}, {22, "WASH"}, {25, "ASHW"}, {29, "LEAP"}}},
     {{{1, 10, kValentines, 14}, {15, 28, kStPatricks, 45}}}},
    {99,
     {{{2, "GROU"}, {12, "LINC"}, {14, "VALE"}, {15, "PRES"}, {17, "ASHW"},
       {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {16, 28, kStPatricks, 45}}}},
    {0,
     {{{2, "GROU"}, {12, "LINC"}, {14, "VALE"}, {19, "FULL"}, {21, "PRES"},
       {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 46}}}},
    {1,
     {{{2, "GROU"}, {8, "FULL"}, {12, "LINC"}, {14, "VALE"}, {19, "PRES"},
       {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 45}}}},
    {2,
     {{{2, "GROU"}, {12, "LINC"}, {14, "VALE"}, {18, "PRES"}, {22, "WASH"},
       {27, "FULL"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 45}}}},
    {3,
     {{{2, "GROU"}, {12, "LINC"}, {14, "VALE"}, {16, "FULL"}, {17, "PRES"},
       {22, "WASH"}, {29, "LEAP"}}},
     {{{1, 13, kValentines, 14}, {15, 28, kStPatricks, 45}}}},
    {4,
     {{{2, "GROU"}, {12, "LINC"}, {13, "FR13"}, {14, "VALE"}, {22, "WASH"},
       {29, "LEAP"}}},
     {{{1, 11, kValentines, 14}, {15, 28, kStPatricks, 46}}}},
};

// March (month 3).
constexpr CalendarRow kMarch[] = {
    {kDefaultYear,
     {{{17, "STPA"}, {20, "SPRI"}}},
     {{{1, 16, kStPatricks, 17}, {18, 31, kIndependence, 34}}}},
    {95,
     {{{1, "ASHW"}, {16, "FULL"}, {17, "STPA"}, {20, "SPRI"}}},
     {{{2, 15, kStPatricks, 17}, {18, 31, kEaster, 47}}}},
    {96,
     {{{5, "FULL"}, {17, "STPA"}, {20, "SPRI"}, {31, "PALM"}}},
     {{{1, 16, kStPatricks, 17}, {18, 30, kEaster, 38}}}},
    {97,
     {{{17, "STPA"}, {20, "SPRI"}, {23, "PALM", "FULL"}, {28, "GOOD"},
       {30, "EAST"}}},
     {{{1, 16, kStPatricks, 17}, {18, 29, kEaster, 30},
       {31, 31, kMothers, 42}}}},
    {98,
     {{{12, "FULL"}, {13, "FR13"}, {17, "STPA"}, {20, "SPRI"}, {28, "PALM"}}},
     {{{1, 16, kStPatricks, 17}, {18, 31, kEaster, 43}}}},
    {99,
     {{{2, "FULL"}, {17, "STPA"}, {20, "SPRI"}, {31, "FULL"}}},
     {{{1, 16, kStPatricks, 17}, {18, 30, kEaster, 35}}}},
    {0,
     {{{8, "ASHW"}, {17, "STPA"}, {19, "FULL"}, {20, "SPRI"}}},
     {{{1, 16, kStPatricks, 17}, {18, 31, kEaster, 54}}}},
    {1,
     {{{9, "FULL"}, {17, "STPA"}, {20, "SPRI"}}},
     {{{1, 16, kStPatricks, 17}, {18, 31, kMothers, 74}}}},
    {2,
     {{{17, "STPA"}, {20, "SPRI"}, {28, "FULL"}}},
     {{{1, 16, kStPatricks, 17}, {18, 31, kMothers, 73}}}},
    {3,
     {{{17, "STPA"}, {18, "FULL"}, {20, "SPRI"}}},
     {{{1, 16, kStPatricks, 17}, {19, 31, kMothers, 72}}}},
};

// April (month 4).
constexpr CalendarRow kApril[] = {
    {kDefaultYear,
     {{{1, "FOOL"}, {15, "IRS2"}}},
     {{{2, 14, kTaxDay, 15}, {16, 30, kIndependence, 34}}}},
    {95,
     {{{1, "FOOL"}, {2, "DLSS"}, {9, "PALM"}, {14, "GOOD"},
       {15, "IRS2", "FULL"}, {16, "EAST"}}},
     {{{3, 13, kEaster, 16}, {17, 30, kMothers, 42}}}},
    {96,
     {{{1, "FOOL"}, {3, "FULL"}, {4, "PASS"}, {5, "GOOD"}, {7, "EAST", "DLSS"},
       {15, "IRS2"}}},
     {{{2, 6, kEaster, 7}, {8, 14, kTaxDay, 15}, {16, 30, kMothers, 46}}}},
    {97,
     {{{1, "FOOL"}, {6, "DLSS"}, {15, "IRS2"}, {22, "PASS", "FULL"}}},
     {{{2, 14, kTaxDay, 15}, {16, 30, kMothers, 41}}}},
    {98,
     {{{1, "FOOL", "PALM"}, {5, "DLSS"}, {10, "GOOD"}, {11, "PASS", "FULL"},
       {12, "EAST"}, {15, "IRS2"}}},
     {{{2, 9, kEaster, 12}, {13, 14, kTaxDay, 15}, {16, 30, kMothers, 40}}}},
    {99,
     {{{1, "FOOL", "PASS"}, {2, "GOOD"}, {4, "EAST", "DLSS"}, {15, "IRS2"},
       {30, "FULL"}}},
     {{{3, 3, kEaster, 4}, {5, 14, kTaxDay, 15}, {16, 29, kMothers, 39}}}},
    {0,
     {{{1, "FOOL"}, {2, "DLSS"}, {15, "IRS2"}, {16, "PALM"}, {18, "FULL"},
       {20, "PASS"}, {21, "GOOD"}, {23, "EAST"}}},
     {{{3, 22, kEaster, 23}, {24, 30, kArmageddon, 35}}}},
    {1,
     {{{1, "FOOL", "DLSS"}, {7, "FULL"}, {13, "FR13"}, {15, "IRS2"}}},
     {{{2, 14, kTaxDay, 15}, {16, 30, kMothers, 43}}}},
    {2,
     {{{1, "FOOL"}, {6, "DLSS"}, {7, "DLSS"}, {15, "IRS2"}, {26, "FULL"}}},
     {{{2, 14, kTaxDay, 15}, {16, 30, kMothers, 42}}}},
    {3,
     {{{1, "FOOL"}, {15, "IRS2"}, {16, "FULL"}}},
     {{{2, 14, kTaxDay, 15}, {17, 30, kMothers, 41}}}},
};

// May (month 5).
constexpr CalendarRow kMay[] = {
    {kDefaultYear, {{{14, "FLAG"}}}, {{{1, 31, kIndependence, 34}}}},
    {95,
     {{{5, "DDAY"}, {14, "MOTH"}, {20, "ARME"}, {29, "MEMO"}}},
     {{{1, 13, kMothers, 14}, {15, 28, kMemorial, 29},
       {30, 31, kFathers, 49}}}},
    {96,
     {{{3, "FULL"}, {5, "DDAY"}, {12, "MOTH"}, {18, "ARME"}, {27, "MEMO"}}},
     {{{1, 11, kMothers, 12}, {13, 26, kMemorial, 27},
       {28, 31, kFathers, 47}}}},
    {97,
     {{{5, "DDAY"}, {11, "MOTH"}, {17, "ARME"}, {22, "FULL"}, {26, "MEMO"}}},
     {{{1, 10, kMothers, 11}, {12, 25, kMemorial, 26},
       {27, 31, kFathers, 46}}}},
    {98,
     {{{5, "DDAY"}, {10, "MOTH"}, {11, "FULL"}, {16, "ARME"}, {25, "MEMO"}}},
     {{{1, 9, kMothers, 10}, {12, 24, kMemorial, 25}, {26, 31, kFathers, 52}}}},
    {99,
     {{{5, "DDAY"}, {9, "MOTH"}, {15, "ARME"}, {30, "FULL"}, {31, "MEMO"}}},
     {{{1, 8, kMothers, 9}, {10, 29, kMemorial, 31}}}},
    {0,
     {{{5, "DDAY"}, {14, "MOTH"}, {18, "FULL"}, {20, "ARME"}, {29, "MEMO"}}},
     {{{1, 4, kArmageddon, 5}, {6, 13, kMothers, 14}, {15, 28, kMemorial, 29},
       {30, 31, kFathers, 49}}}},
    {1,
     {{{7, "FULL"}, {13, "MOTH"}, {19, "ARME"}, {28, "MEMO"}}},
     {{{1, 12, kMothers, 13}, {14, 27, kMemorial, 28},
       {29, 31, kFathers, 48}}}},
    {2,
     {{{12, "MOTH"}, {18, "ARME"}, {26, "FULL"}, {27, "MEMO"}}},
     {{{1, 11, kMothers, 12}, {13, 25, kMemorial, 27},
       {28, 31, kFathers, 47}}}},
    {3,
     {{{11, "MOTH"}, {15, "FULL"}, {17, "ARME"}, {26, "MEMO"}}},
     {{{1, 10, kMothers, 11}, {12, 25, kMemorial, 26},
       {27, 31, kFathers, 46}}}},
    {5, {{{13, "FR13"}, {14, "FLAG"}}}, {{{1, 31, kIndependence, 34}}}},
};

// June (month 6).
constexpr CalendarRow kJune[] = {
    {kDefaultYear, {{{14, "FLAG"}}}, {{{1, 30, kIndependence, 34}}}},
    {95,
     {{{12, "FULL"}, {14, "FLAG"}, {18, "FATH"}, {21, "SUMM"}}},
     {{{1, 17, kFathers, 18}, {19, 30, kIndependence, 34}}}},
    {96,
     {{{1, "FULL"}, {14, "FLAG"}, {16, "FATH"}, {20, "SUMM"}, {30, "FULL"}}},
     {{{2, 15, kFathers, 16}, {17, 29, kIndependence, 34}}}},
    {97,
     {{{13, "FR13"}, {14, "FLAG"}, {15, "FATH"}, {20, "FULL"}, {21, "SUMM"}}},
     {{{1, 12, kFathers, 15}, {16, 30, kIndependence, 34}}}},
    {98,
     {{{9, "FULL"}, {14, "FLAG"}, {21, "FATH", "SUMM"}}},
     {{{1, 20, kFathers, 21}, {22, 30, kIndependence, 34}}}},
    {99,
     {{{14, "FLAG"}, {20, "FATH"}, {21, "SUMM"}, {28, "FULL"}}},
     {{{1, 19, kFathers, 20}, {22, 30, kIndependence, 34}}}},
    {0,
     {{{14, "FLAG"}, {16, "FULL"}, {18, "FATH"}, {20, "SUMM"}}},
     {{{1, 17, kFathers, 18}, {19, 30, kIndependence, 34}}}},
    {1,
     {{{5, "FULL"}, {14, "FLAG"}, {17, "FATH"}}},
     {{{1, 16, kFathers, 17}, {18, 30, kIndependence, 34}}}},
    {2,
     {{{14, "FLAG"}, {16, "FATH"}, {24, "FULL"}}},
     {{{1, 15, kFathers, 16}, {17, 30, kIndependence, 34}}}},
    {3,
     {{{13, "FR13"}, {14, "FLAG", "FULL"}, {15, "FATH"}}},
     {{{1, 12, kFathers, 15}, {16, 30, kIndependence, 34}}}},
};
// clang-format on

constexpr std::array<std::span<const CalendarRow>, 6> kFirstHalf = {
    kJanuary, kFebruary, kMarch, kApril, kMay, kJune,
};

}  // namespace

std::span<const CalendarRow> RowsJanuaryToJune(int month) {
  return kFirstHalf.at(month - 1);
}

}  // namespace feastel
