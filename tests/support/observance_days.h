// Observance lines made into the board's observances, and a table of days
// decided by computed rows as the run decides them, for the tests of the
// board's and the country sets' days and countdowns.
#ifndef FEASTEL_TESTS_SUPPORT_OBSERVANCE_DAYS_H_
#define FEASTEL_TESTS_SUPPORT_OBSERVANCE_DAYS_H_

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "calendar/board_observance.h"
#include "calendar/decide_day.h"
#include "calendar/outcome_line.h"
#include "calendar/row_rules.h"

namespace feastel::testing {

// Each of `lines` read as an observance line, which must be sound.
inline std::vector<BoardObservance> ObservanceLines(
    const std::vector<const char*>& lines) {
  std::vector<BoardObservance> observances;
  for (const char* line : lines) {
    BoardObservance observance;
    EXPECT_FALSE(ParseObservance(line, observance)) << line;
    observances.push_back(observance);
  }
  return observances;
}

// A day and the outcome it should have, and why.
struct ExpectedDay {
  LocalDate date;
  DayOutcome expected;
  const char* why;
};

// Decides each day with `rules` alone, as a board without FEASTEL.CFG pairs
// or rows would, and compares it with what it should be.
inline void ExpectDays(const RowRules& rules,
                       std::span<const ExpectedDay> days) {
  for (const ExpectedDay& day : days) {
    DayOutcome got =
        DecideDay(Config{}, CalendarFile{}, rules, MakeDateParts(day.date));
    EXPECT_EQ(got, day.expected)
        << OutcomeLine(day.date, got) << " in place of "
        << OutcomeLine(day.date, day.expected) << ": " << day.why;
  }
}

}  // namespace feastel::testing

#endif  // FEASTEL_TESTS_SUPPORT_OBSERVANCE_DAYS_H_
