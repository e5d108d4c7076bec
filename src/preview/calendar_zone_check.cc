// Walks the coming months once for their sources; the zone's problem and a
// FEASTEL.CAL made elsewhere are read off what the run set up.
#include "preview/calendar_zone_check.h"

#include "calendar/iso_date.h"
#include "calendar/lookup_calendar.h"
#include "preview/year_report.h"

namespace feastel {
namespace {

struct MonthRun {
  LocalDate first;  // day 1 of the run's first month
  LocalDate last;   // day 1 of its last month
  RowSource source;
};

std::string MonthText(const LocalDate& date) {
  return FormatIsoDate(date).substr(0, 7);
}

// The months from today's to the one before `end`'s, in runs of one source.
std::vector<MonthRun> SourceRuns(const BoardCalendar& calendar,
                                 const LocalDate& today, const LocalDate& end) {
  std::vector<MonthRun> runs;
  for (LocalDate month{today.year, today.month, 1}; IsBefore(month, end);
       month = month.month == 12 ? LocalDate{month.year + 1, 1, 1}
                                 : LocalDate{month.year, month.month + 1, 1}) {
    RowSource source = RowSourceFor(calendar.loaded.file, calendar.rules,
                                    month.year, month.month);
    if (!runs.empty() && runs.back().source == source) {
      runs.back().last = month;
    } else {
      runs.push_back({month, month, source});
    }
  }
  return runs;
}

}  // namespace

std::vector<std::string> CalendarAboutLines(const BoardCalendar& calendar,
                                            const LocalDate& today) {
  std::string sources;
  for (const MonthRun& run : SourceRuns(calendar, today, OneYearLater(today))) {
    std::string months = MonthText(run.first);
    if (IsBefore(run.first, run.last)) months += " to " + MonthText(run.last);
    sources += (sources.empty() ? "" : "; ") + months + ": " +
               RowSourceText(run.source, calendar.zone.description);
  }
  return {"Calendar zone: " + calendar.zone.description + ".",
          "Seasons: " + calendar.zone.hemisphere + ".",
          CountrySetLine(calendar.loaded),
          "Calendar rows for the coming twelve months: " + sources + "."};
}

std::vector<CheckFinding> CheckCalendarZone(const BoardCalendar& calendar,
                                            const LocalDate& today,
                                            const LocalDate& end) {
  std::vector<CheckFinding> findings;
  const BoardZone& zone = calendar.zone;
  if (zone.problem) {
    findings.push_back(
        {calendar.loaded.settings.zone.empty() ? "TZ" : "FEASTEL.CAL", 0,
         Severity::kWarning, *zone.problem});
  }
  const CalendarSettings& settings = calendar.loaded.settings;
  if (calendar.loaded.country_problem) {
    findings.push_back(
        {"FEASTEL.CAL", 0, Severity::kWarning,
         CountryNotUsed(calendar.loaded) + "; the US days serve instead"});
  }
  if (!settings.rows_zone.empty() && settings.rows_zone != zone.name &&
      calendar.loaded.file.RowCount() > 0) {
    findings.push_back(
        {"FEASTEL.CAL", 0, Severity::kWarning,
         "its rows were made for " + settings.rows_zone +
             ", but the board's zone is " + zone.description +
             "; full moons, seasons and clock changes may fall a day off. "
             "Remove the rows to have them computed for the board's zone, or "
             "make them again with feastel-calendar"});
  }
  for (const MonthRun& run : SourceRuns(calendar, today, end)) {
    // Built-in rows outside their own years stand for another century.
    bool borrowed = run.source == RowSource::kBuiltIn &&
                    (run.first.year < kFirstBuiltInYear ||
                     run.first.year > kLastBuiltInYear);
    if (run.source != RowSource::kDefault && !borrowed) continue;
    findings.push_back(
        {"FEASTEL.CAL", 0, Severity::kWarning,
         std::string(borrowed ? "built-in rows of another century"
                              : "default rows") +
             " would serve " + MonthText(run.first) +
             (IsBefore(run.first, run.last) ? " to " + MonthText(run.last)
                                            : "") +
             ": they lack the moving holidays, and their counts are often "
             "false"});
  }
  return findings;
}

}  // namespace feastel
