// Assembles a year's rows: each day's codes through the precedence, then each
// countdown span's part in the month, its ends moved off holiday days as the
// built-in rows write them, with the base that makes base - day the true
// count.
#include "almanac/year_rows.h"

#include <algorithm>
#include <map>
#include <string>

#include "almanac/board_countdowns.h"
#include "almanac/countdown_spans.h"
#include "almanac/country_countdowns.h"
#include "almanac/precedence.h"
#include "almanac/year_observances.h"
#include "calendar/month_length.h"

namespace feastel {
namespace {

std::vector<FileHoliday> MonthHolidays(const Observances& observances,
                                       int month_start, int month_end) {
  std::map<int, std::vector<std::string_view>> by_day;
  for (const Observance& o : observances) {
    if (o.day >= month_start && o.day <= month_end)
      by_day[o.day].push_back(o.code);
  }
  std::vector<FileHoliday> holidays;
  for (const auto& [day, codes] : by_day) {
    std::vector<std::string_view> kept = KeptCodes(codes);
    if (kept.empty()) continue;
    FileHoliday holiday{day - month_start + 1, std::string(kept[0]), {}};
    if (kept.size() > 1) holiday.second_code = std::string(kept[1]);
    holidays.push_back(holiday);
  }
  return holidays;
}

bool IsHoliday(const std::vector<FileHoliday>& holidays, int day_of_month) {
  return std::any_of(
      holidays.begin(), holidays.end(),
      [day_of_month](const FileHoliday& h) { return h.day == day_of_month; });
}

std::vector<FileSegment> MonthSegments(const std::vector<CountdownSpan>& spans,
                                       const std::vector<FileHoliday>& holidays,
                                       int month_start, int month_end) {
  std::vector<FileSegment> segments;
  for (const CountdownSpan& span : spans) {
    int first = std::max(span.first, month_start) - month_start + 1;
    int last = std::min(span.last, month_end) - month_start + 1;
    while (first <= last && IsHoliday(holidays, first)) ++first;
    while (first <= last && IsHoliday(holidays, last)) --last;
    if (first > last) continue;
    FileSegment segment{first, last, span.label, span.target - month_start + 1,
                        {},    {}};
    if (span.own != nullptr) {
      segment.own_code = span.own->code;
      segment.own_name = span.own->countdown_name;
    }
    segments.push_back(std::move(segment));
  }
  return segments;
}

FileRow RowOf(int year, int month, const Observances& observances,
              const std::vector<CountdownSpan>& spans) {
  int start = DayNumber({year, month, 1});
  int end = start + DaysInMonth(year, month) - 1;
  FileRow row{year, month, MonthHolidays(observances, start, end), {}};
  row.segments = MonthSegments(spans, row.holidays, start, end);
  return row;
}

std::vector<CountdownSpan> Spans(int year, const Observances& observances,
                                 const ObservanceSets& sets) {
  if (sets.country != nullptr) {
    return CountrySetSpans(year, observances, sets);
  }
  return WithBoardCountdowns(year, CountdownSpans(year, observances),
                             sets.board);
}

}  // namespace

std::vector<FileRow> YearRows(int year, const LocalZone& zone,
                              const ObservanceSets& sets) {
  Observances observances = YearObservances(year, zone, sets);
  std::vector<CountdownSpan> spans = Spans(year, observances, sets);
  std::vector<FileRow> rows;
  for (int month = 1; month <= 12; ++month) {
    rows.push_back(RowOf(year, month, observances, spans));
  }
  return rows;
}

FileRow MonthRow(int year, int month, const LocalZone& zone,
                 const ObservanceSets& sets) {
  Observances observances = YearObservances(year, zone, month, sets);
  return RowOf(year, month, observances, Spans(year, observances, sets));
}

}  // namespace feastel
