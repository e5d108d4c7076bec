// Lists every countdown that may reach a day of the year, then picks for
// each day the nearest one that does, and joins the days into spans.
#include "almanac/country_countdowns.h"

#include <algorithm>
#include <array>
#include <optional>

#include "almanac/board_days.h"

namespace feastel {
namespace {

// The longest count the box shows.
constexpr int kMaxReach = 99;

struct BuiltInTarget {
  std::string_view code;
  CountdownLabel label;
};

constexpr std::array<BuiltInTarget, 13> kBuiltInTargets = {{
    {"VALE", CountdownLabel::kValentines},
    {"STPA", CountdownLabel::kStPatricks},
    {"EAST", CountdownLabel::kEaster},
    {"IRS2", CountdownLabel::kTaxDay},
    {"DDAY", CountdownLabel::kArmageddon},
    {"MOTH", CountdownLabel::kMothers},
    {"MEMO", CountdownLabel::kMemorial},
    {"FATH", CountdownLabel::kFathers},
    {"INDE", CountdownLabel::kIndependence},
    {"LABO", CountdownLabel::kLabor},
    {"HALL", CountdownLabel::kHalloween},
    {"THAN", CountdownLabel::kThanksgiving},
    {"XMAS", CountdownLabel::kChristmas},
}};

// A day some days may count down to, `reach` days ahead at most.
struct Target {
  int day = 0;
  int reach = 0;
  CountdownLabel label = CountdownLabel::kChristmas;
  const BoardObservance* own = nullptr;
};

void AddOwnTargets(int year, std::span<const BoardObservance> observances,
                   std::vector<Target>& targets) {
  for (const BoardObservance& observance : observances) {
    if (observance.countdown_days == 0) continue;
    for (int rule_year = year; rule_year <= year + 1; ++rule_year) {
      if (std::optional<int> day = BoardDay(observance, rule_year)) {
        targets.push_back({*day, observance.countdown_days,
                           CountdownLabel::kChristmas, &observance});
      }
    }
  }
}

// A built-in countdown starts the day after the built-in countdown day
// before it, as in the built-in calendar, and at most 99 days ahead; the
// year's first counts from the day after New Year's Day. The set's and the
// board's countdowns lie over this chain where they have started.
void StartAfterTheDayBefore(int new_year, std::vector<Target>& targets) {
  for (Target& target : targets) {
    if (target.own != nullptr) continue;
    int before = new_year;
    for (const Target& other : targets) {
      if (other.own == nullptr && other.day < target.day) {
        before = std::max(before, other.day);
      }
    }
    target.reach = std::min(kMaxReach, target.day - before - 1);
  }
}

// The targets in the order that decides between the equally near: the
// board's in its file's order, then the set's, then the built-in ones.
std::vector<Target> Targets(int year, const Observances& observances,
                            const ObservanceSets& sets) {
  std::vector<Target> targets;
  AddOwnTargets(year, sets.board, targets);
  if (sets.country != nullptr) {
    AddOwnTargets(year, sets.country->observances, targets);
  }
  for (const Observance& observance : observances) {
    for (const BuiltInTarget& built_in : kBuiltInTargets) {
      if (observance.code == built_in.code) {
        targets.push_back({observance.day, kMaxReach, built_in.label, nullptr});
      }
    }
  }
  targets.push_back({DayNumber({year + 1, 1, 1}), kMaxReach,
                     CountdownLabel::kNewYears, nullptr});
  StartAfterTheDayBefore(DayNumber({year, 1, 1}), targets);
  return targets;
}

std::optional<Target> NearestStarted(const std::vector<Target>& targets,
                                     int day) {
  std::optional<Target> best;
  for (const Target& target : targets) {
    if (target.day <= day || target.day - day > target.reach) continue;
    // Of the equally near, the first in the list.
    if (!best || target.day < best->day) best = target;
  }
  return best;
}

std::optional<Target> NextFullMoon(const Observances& observances, int day) {
  for (const Observance& observance : observances) {
    if (observance.code == "FULL" && observance.day > day) {
      return Target{observance.day, kMaxReach, CountdownLabel::kFullMoon,
                    nullptr};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<CountdownSpan> CountrySetSpans(int year,
                                           const Observances& observances,
                                           const ObservanceSets& sets) {
  std::vector<Target> targets = Targets(year, observances, sets);
  std::vector<CountdownSpan> spans;
  int last = DayNumber({year, 12, 31});
  for (int day = DayNumber({year, 1, 1}); day <= last; ++day) {
    std::optional<Target> target = NearestStarted(targets, day);
    if (!target) target = NextFullMoon(observances, day);
    if (!target) continue;
    AppendCountdownDay(spans, day, target->label, target->day, target->own);
  }
  return spans;
}

}  // namespace feastel
