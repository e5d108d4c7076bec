// Writes the generated rows of 2006 to 2099 as FEASTEL.CAL text, reads them
// back as the run does, and checks every day's outcome against the
// generator's own day list: the day's codes after precedence, else the
// countdown span that holds it.
#include <gtest/gtest.h>

#include <map>

#include "almanac/countdown_spans.h"
#include "almanac/precedence.h"
#include "almanac/year_observances.h"
#include "almanac/year_rows.h"
#include "tests/support/calendar_round_trip.h"

namespace feastel {
namespace {

constexpr int kCentralStandardTime = -6 * 3600;

class DayList {
 public:
  explicit DayList(int year) {
    Observances observances =
        YearObservances(year, FixedZone(kCentralStandardTime));
    for (const Observance& o : observances) codes_[o.day].push_back(o.code);
    spans_ = CountdownSpans(year, observances);
  }

  DayOutcome Outcome(int day) const {
    auto found = codes_.find(day);
    if (found != codes_.end()) {
      std::vector<std::string_view> kept = KeptCodes(found->second);
      return HolidayToday{std::string(kept.at(0)), kept.size() > 1
                                                       ? std::string(kept[1])
                                                       : std::string()};
    }
    for (const CountdownSpan& span : spans_) {
      if (span.first <= day && day <= span.last)
        return Countdown{span.target - day, span.label};
    }
    return HolidayToday{"no outcome", {}};
  }

 private:
  std::map<int, std::vector<std::string_view>> codes_;
  std::vector<CountdownSpan> spans_;
};

TEST(GeneratedRoundTripTest, ReadBackRowsGiveTheGeneratorsDayList) {
  std::vector<FileRow> rows;
  std::map<int, DayList> lists;
  for (int year = 2006; year <= 2099; ++year) {
    for (FileRow& row : YearRows(year, FixedZone(kCentralStandardTime))) {
      rows.push_back(std::move(row));
    }
    lists.emplace(year, DayList(year));
  }
  auto expected = [&lists](const LocalDate& date) {
    return lists.at(date.year).Outcome(
        DayNumber({date.year, date.month, date.day}));
  };
  EXPECT_EQ(testing::RoundTripMismatches(rows, expected),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace feastel
