// Walks a year day by day through the same decision as a run, collecting
// outcome lines and the screen files that holidays would join.
#include "preview/year_report.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "calendar/date_parts.h"
#include "calendar/decide_day.h"
#include "calendar/file_row_parse.h"
#include "calendar/iso_date.h"
#include "calendar/lookup_calendar.h"
#include "calendar/outcome_line.h"
#include "output/join_plan.h"
#include "output/trailer_file.h"
#include "platform/failure.h"
#include "preview/day_note.h"

namespace feastel {
namespace {

// Decides each date from `first` up to but not including `end` with DecideDay, the same call the
// run makes, and passes the date and its outcome to `visit`. When `first` is not before `end`
// nothing is visited. YearLines and ForEachFirstScreen both go through here, so the report and the
// screen checks always agree on which days are holidays.
void ForEachDay(
    const Config& config, const CalendarFile& calendar, const RowRules& rules,
    const LocalDate& first, const LocalDate& end,
    const std::function<void(const LocalDate&, const DayOutcome&)>& visit) {
  // The range is half-open. YearLines passes January 1 of the next year as `end`, so December 31
  // is the last day decided: 366 days for 2024, 365 for 2026.
  for (LocalDate date = first; IsBefore(date, end); date = NextDay(date)) {
    visit(date, DecideDay(config, calendar, rules, MakeDateParts(date)));
  }
}

// The screen files the day's bulletins are joined from, in join order.
std::vector<std::string> ScreensOf(const Config& config,
                                   const HolidayToday& holiday) {
  // Only pieces of kind kScreen are collected. Pieces of any other kind in the joins are skipped,
  // so the callers check screen files alone.
  std::vector<std::string> screens;
  for (const BulletinJoin& join :
       HolidayJoins(config, holiday, kTrailerFileName)) {
    for (const JoinPiece& piece : join.pieces) {
      if (piece.kind == JoinPiece::Kind::kScreen) screens.push_back(piece.path);
    }
  }
  return screens;
}

// Each screen the holidays from `first` to before `end` join, once, with the
// first day that needs it.
void ForEachFirstScreen(
    const Config& config, const CalendarFile& calendar, const RowRules& rules,
    const LocalDate& first, const LocalDate& end,
    const std::function<void(const std::string&, const LocalDate&)>& visit) {
  // Holds every screen already passed to `visit`. Because days are decided in date order, the
  // first time a screen is seen is also its earliest day. A screen needed again later, such as
  // ZZZZ on both 06-01 and 07-01 in the tests, is reported once, with June 1.
  std::set<std::string> checked;
  ForEachDay(config, calendar, rules, first, end,
             [&](const LocalDate& date, const DayOutcome& outcome) {
               const auto* holiday = std::get_if<HolidayToday>(&outcome);
               // Days that are not holidays join no screens, so they add nothing.
               if (holiday == nullptr) return;
               for (const std::string& screen : ScreensOf(config, *holiday)) {
                 // insert().second is true only for a path not seen before, which also drops a
                 // screen that two joins of the same day share.
                 if (checked.insert(screen).second) visit(screen, date);
               }
             });
}

// Gives two digits for 0 to 99, for example 9 gives "09" and 11 gives "11"; months 1 to 12 give
// "01" to "12".
std::string TwoDigitMonth(int month) {
  return std::string(1, static_cast<char>('0' + month / 10)) +
         static_cast<char>('0' + month % 10);
}

// "every month", or runs of months such as "01-06, 09, 11-12".
std::string MonthsText(const std::array<RowSource, 12>& sources,
                       RowSource source) {
  // Months with another source are skipped. A month that starts a run gets ", " before it unless
  // it is the first text. A month that ends a run but does not start it gets "-". Interior months
  // write nothing. Worked example for default rows over 01 to 06 and over 10: month 1 writes "01",
  // month 6 writes "-06", and month 10 both starts and ends its run, so it writes ", 10", giving
  // "01-06, 10".
  std::string text;
  int served = 0;
  for (int month = 1; month <= 12; ++month) {
    if (sources[month - 1] != source) continue;
    ++served;
    bool starts_run = month == 1 || sources[month - 2] != source;
    bool ends_run = month == 12 || sources[month] != source;
    if (starts_run && !text.empty()) text.append(", ");
    if (ends_run && !starts_run) text.append("-");
    if (starts_run || ends_run) text.append(TwoDigitMonth(month));
  }
  // All twelve months from the one source would read "01-12", so "every month" replaces it.
  return served == 12 ? "every month" : text;
}

}  // namespace

std::string RowSourceText(RowSource source, const std::string& zone) {
  switch (source) {
    case RowSource::kCalendarFile:
      return "FEASTEL.CAL";
    case RowSource::kBuiltIn:
      return "built-in rows";
    case RowSource::kComputed:
      return "computed for " + zone;
    case RowSource::kDefault:
      // kDefault breaks out to the return below the switch, so any value the cases do not name
      // also reads "default rows".
      break;
  }
  return "default rows";
}

// Asks RowSourceFor for each month and writes one summary line that lists each distinct source
// once. A second line is added only when some month fell to default rows.
std::vector<std::string> RowSourceLines(const LoadedCalendar& calendar,
                                        const RowRules& rules,
                                        const std::string& zone, int year) {
  std::array<RowSource, 12> sources;
  for (int month = 1; month <= 12; ++month) {
    sources[month - 1] = RowSourceFor(calendar.file, rules, year, month);
  }
  // The four-digit year as FormatIsoDate writes it, taken from January 1 of that year.
  std::string year_text = FormatIsoDate({year, 1, 1}).substr(0, 4);
  std::string served;
  std::vector<RowSource> listed;
  // `listed` keeps the sources in the order of their first month. For 2027 in the test, computed
  // rows serve January, so they are named before FEASTEL.CAL.
  for (RowSource source : sources) {
    if (std::find(listed.begin(), listed.end(), source) != listed.end()) {
      continue;
    }
    listed.push_back(source);
    served += (served.empty() ? "" : ", ") + RowSourceText(source, zone) +
              " for " + MonthsText(sources, source);
  }
  std::vector<std::string> lines = {"Calendar rows for " + year_text + ": " +
                                    served + "."};
  auto has = [&](RowSource source) {
    return std::find(listed.begin(), listed.end(), source) != listed.end();
  };
  // Without default rows there is nothing to advise, and the summary stands alone.
  if (!has(RowSource::kDefault)) return lines;
  std::string lack =
      "Default rows lack the moving holidays (Easter, Thanksgiving, full "
      "moons and more); ";
  // This check comes first, so a year outside the file years gets this line even when FEASTEL.CAL
  // has a problem or serves some months.
  if (year < kFirstFileYear || year > kLastFileYear) {
    lines.push_back(lack +
                    "rows are computed for the years 1900 to 2099 "
                    "alone.");
  } else if (calendar.problem) {
    // Adding rows to a file that is left out whole would change nothing.
    lines.push_back(lack +
                    "FEASTEL.CAL is left out until the problem below is "
                    "mended.");
  } else if (has(RowSource::kCalendarFile)) {
    // Appending the year would give some months two rows.
    lines.push_back(lack +
                    "regenerate FEASTEL.CAL with feastel-calendar so "
                    "that it covers all of " +
                    year_text + ".");
  } else {
    // Reached only when the file has no problem and served no month of this year, so appending the
    // whole year cannot put two rows on one month.
    lines.push_back(lack + "add them with \"feastel-calendar " + year_text +
                    " " + year_text +
                    " >> FEASTEL.CAL\" or regenerate FEASTEL.CAL.");
  }
  return lines;
}

// There are three cases. A loaded country set is named with its path. A configured code that did
// not load, other than kBuiltInCountry, is reported as not used. An empty code or kBuiltInCountry
// reads as none.
std::string CountrySetLine(const LoadedCalendar& calendar) {
  if (calendar.country) {
    return "Country set: " + calendar.country->code + ", " +
           calendar.country->name + ", from " + calendar.country->path + ".";
  }
  const std::string& code = calendar.settings.country;
  if (!code.empty() && code != kBuiltInCountry) {
    return "Country set: " + code + " not used (the US days serve).";
  }
  return "Country set: none (the US days).";
}

// The result holds the board's observances first, then the country set's appended after them; the
// board's list is copied.
std::vector<BoardObservance> NamedObservances(const LoadedCalendar& calendar) {
  std::vector<BoardObservance> named = calendar.observances;
  if (calendar.country) {
    named.insert(named.end(), calendar.country->observances.begin(),
                 calendar.country->observances.end());
  }
  return named;
}

std::vector<std::string> YearLines(const Config& config,
                                   const CalendarFile& calendar,
                                   const RowRules& rules, int year,
                                   std::span<const BoardObservance> board) {
  std::vector<std::string> lines;
  // January 1 of `year + 1` is the end that is not included, which keeps leap days in.
  ForEachDay(config, calendar, rules, {year, 1, 1}, {year + 1, 1, 1},
             [&](const LocalDate& date, const DayOutcome& outcome) {
               lines.push_back(OutcomeLine(date, outcome) + "  (" +
                               DayNote(date, outcome, board) + ")");
             });
  return lines;
}

std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const CalendarFile& calendar,
                                          const RowRules& rules, int year) {
  // Delegates to the range overload for the whole calendar year.
  return MissingScreens(files, config, calendar, rules, {year, 1, 1},
                        {year + 1, 1, 1});
}

std::vector<MissingScreen> MissingScreens(Files& files, const Config& config,
                                          const CalendarFile& calendar,
                                          const RowRules& rules,
                                          const LocalDate& first,
                                          const LocalDate& end) {
  std::vector<MissingScreen> missing;
  ForEachFirstScreen(config, calendar, rules, first, end,
                     [&](const std::string& screen, const LocalDate& date) {
                       // Found in any letter case counts as present. NativePath turns the
                       // configured "art\\" prefix into "art/" in the test's expected paths.
                       if (!files.FindIgnoringCase(screen)) {
                         missing.push_back({NativePath(screen), date});
                       }
                     });
  return missing;
}

std::vector<UnreadableScreen> UnreadableScreens(
    Files& files, const Config& config, const CalendarFile& calendar,
    const RowRules& rules, const LocalDate& first, const LocalDate& end) {
  std::vector<UnreadableScreen> unreadable;
  ForEachFirstScreen(config, calendar, rules, first, end,
                     [&](const std::string& screen, const LocalDate& date) {
                       // Screens not found at all are skipped here, because MissingScreens lists
                       // those.
                       try {
                         std::optional<std::string> found =
                             files.FindIgnoringCase(screen);
                         // One byte read as well: on Windows a directory opens.
                         if (found) {
                           char byte;
                           files.OpenForReading(*found)->Read(&byte, 1);
                         }
                       } catch (const RunFailure& failure) {
                         // Stop failures are rethrown so that stopping a run is not reported as an
                         // unreadable screen. Any other RunFailure is recorded with the text the
                         // run would show.
                         if (IsStop(failure)) throw;
                         unreadable.push_back(
                             {NativePath(screen), date, FailureText(failure)});
                       }
                     });
  return unreadable;
}

}  // namespace feastel
