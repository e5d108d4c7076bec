// Builds the chain of countdowns: each span runs from the day after the
// previous target to the eve of its own.
#include "almanac/countdown_spans.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace feastel {
namespace {

using enum CountdownLabel;

std::optional<int> DayOf(const Observances& observances,
                         std::string_view code) {
  auto found =
      std::find_if(observances.begin(), observances.end(),
                   [code](const Observance& o) { return o.code == code; });
  if (found == observances.end()) return std::nullopt;
  return found->day;
}

int RequiredDayOf(const Observances& observances, std::string_view code) {
  std::optional<int> day = DayOf(observances, code);
  if (!day)
    throw std::logic_error("no " + std::string(code) + " day in the year");
  return *day;
}

class Chain {
 public:
  explicit Chain(int start) : next_(start) {}

  // Counts from the next day to the eve of `target`.
  void CountTo(CountdownLabel label, int target) {
    if (target > next_) spans_.push_back({next_, target - 1, label, target});
    next_ = target + 1;
  }

  void CountTo(CountdownLabel label, std::optional<int> target) {
    if (target) CountTo(label, *target);
  }

  // Counts from the next day to `last`, to `target`, and goes on after it;
  // nothing where `last` is already past.
  void CountUntil(CountdownLabel label, int last, int target) {
    if (last < next_) return;
    spans_.push_back({next_, last, label, target});
    next_ = last + 1;
  }

  int next() const { return next_; }
  std::vector<CountdownSpan> spans() && { return std::move(spans_); }

 private:
  int next_;
  std::vector<CountdownSpan> spans_;
};

}  // namespace

void AppendCountdownDay(std::vector<CountdownSpan>& spans, int day,
                        CountdownLabel label, int target,
                        const BoardObservance* own) {
  if (!spans.empty()) {
    CountdownSpan& last = spans.back();
    if (last.last == day - 1 && last.target == target && last.label == label &&
        last.own == own) {
      last.last = day;
      return;
    }
  }
  spans.push_back({day, day, label, target, own});
}

std::vector<CountdownSpan> CountdownSpans(int year,
                                          const Observances& observances) {
  auto day = [year](int month, int d) { return DayNumber({year, month, d}); };
  std::optional<int> mothers = DayOf(observances, "MOTH");
  Chain chain(day(1, 2));
  chain.CountTo(kValentines, day(2, 14));
  chain.CountTo(kStPatricks, day(3, 17));
  int easter = RequiredDayOf(observances, "EAST");
  chain.CountTo(kEaster, easter);
  if (mothers) chain.CountUntil(kMothers, day(3, 31), *mothers);
  if (chain.next() <= day(4, 15)) chain.CountTo(kTaxDay, day(4, 15));
  if (year == 2000) chain.CountTo(kArmageddon, day(5, 5));
  chain.CountTo(kMothers, mothers);
  chain.CountTo(kMemorial, RequiredDayOf(observances, "MEMO"));
  chain.CountTo(kFathers, DayOf(observances, "FATH"));
  chain.CountTo(kIndependence, day(7, 4));
  chain.CountTo(kLabor, RequiredDayOf(observances, "LABO"));
  chain.CountTo(kHalloween, day(10, 31));
  chain.CountTo(kThanksgiving, RequiredDayOf(observances, "THAN"));
  chain.CountTo(kChristmas, day(12, 25));
  chain.CountTo(kNewYears, DayNumber({year + 1, 1, 1}));
  return std::move(chain).spans();
}

}  // namespace feastel
