// Reads the years from the arguments (four digits each, 1900 to 2099, LAST
// not before FIRST) and prints their listing, or the usage text.
#include "almanac/calendar_command.h"

#include <exception>
#include <optional>

#include "almanac/board_zone.h"
#include "almanac/calendar_listing.h"
#include "calendar/calendar_file.h"
#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;

constexpr char kUsage[] =
    "Usage: feastel-calendar [--calendar FILE] [--country CC] FIRST [LAST]\n"
    "       feastel-calendar --help | --version\n"
    "\n"
    "Prints the FEASTEL.CAL rows of the years FIRST to LAST (1900 to 2099;\n"
    "LAST defaults to FIRST), computed from the rules of the holiday codes,\n"
    "with full moons, seasons and clock changes dated in the time zone of TZ\n"
    "(else the system's zone). With --calendar, the board's own observances\n"
    "and settings of FILE (a FEASTEL.CAL) join them, and the observance lines\n"
    "are listed too. With --country (or FILE's country setting), the country\n"
    "set CC (such as GB; US for the built-in days) takes the place of the US\n"
    "civil days. Typical use, in the board's directory:\n"
    "\n"
    "  feastel-calendar 2027 | grep 2027-07\n"
    "  feastel-calendar --country GB 2027 | grep 2027-12\n"
    "  feastel-calendar --calendar FEASTEL.CAL 2027 2040 > NEW.CAL\n"
    "\n"
    "Exit status: 0 done, 1 failed, 64 bad arguments.\n";

int UsageError(OutputStream& err, const std::string& problem) {
  // The reason and where help is, not the whole usage: one error, two lines.
  err.Write("feastel-calendar: " + problem + "\n");
  err.Write("Try 'feastel-calendar --help' for the usage.\n");
  return kCalendarExitUsage;
}

std::optional<int> ParseYear(const std::string& text) {
  if (text.size() != 4) return std::nullopt;
  int year = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    year = year * 10 + (c - '0');
  }
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  return year;
}

// Writes the fault of the FEASTEL.CAL at `path` to `err`, if it has one;
// true when it had.
bool ReportFileProblem(const LoadedCalendar& loaded, const std::string& path,
                       OutputStream& err) {
  if (!loaded.problem) return false;
  err.Write("feastel-calendar: " + PrintableAscii(path, 60) +
            (loaded.problem->line > 0
                 ? " line " + std::to_string(loaded.problem->line)
                 : std::string()) +
            ": " + PrintableAscii(loaded.problem->what, 120) + "\n");
  return true;
}

// The observances and settings of the FEASTEL.CAL at `path`; nothing, with
// the problem on `err`, where it cannot be used.
std::optional<LoadedCalendar> ReadBoardFile(Files& files,
                                            const std::string& path,
                                            OutputStream& err) {
  LoadedCalendar loaded;
  try {
    loaded = ReadCalendarFile(*files.OpenForReading(path));
  } catch (const RunFailure& failure) {
    err.Write("feastel-calendar: " + PrintableAscii(failure.what(), 60) + "\n");
    return std::nullopt;
  }
  if (ReportFileProblem(loaded, path, err)) return std::nullopt;
  return loaded;
}

int Dispatch(std::vector<std::string> args, OutputStream& out,
             OutputStream& err, TimeZone& zone, Files& files) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out.Write(kUsage);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out.Write("feastel-calendar " FEASTEL_VERSION "\n");
    return 0;
  }
  std::optional<std::string> board_file;
  std::optional<std::string> country;
  while (!args.empty() && (args[0] == "--calendar" || args[0] == "--country")) {
    bool is_file = args[0] == "--calendar";
    std::optional<std::string>& value = is_file ? board_file : country;
    if (args.size() < 2 || value) {
      return UsageError(err, args[0] + (is_file ? " needs one FILE"
                                                : " needs one country code"));
    }
    value = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty() || args.size() > 2)
    return UsageError(err, "give one or two years");
  std::optional<int> first = ParseYear(args[0]);
  std::optional<int> last = args.size() == 2 ? ParseYear(args[1]) : first;
  if (!first || !last) {
    return UsageError(err,
                      "years run from 1900 to 2099, written with four digits");
  }
  if (*last < *first) return UsageError(err, "LAST comes before FIRST");
  ZoneIdentity identity = zone.Identity();
  if (!identity.known) {
    return UsageError(err, "TZ names no time zone this system knows: \"" +
                               PrintableAscii(identity.name, 60) +
                               "\" (a rule such as CST6CDT works everywhere, "
                               "a name such as Europe/Berlin where the zone "
                               "database is installed)");
  }
  LoadedCalendar loaded;
  if (board_file) {
    std::optional<LoadedCalendar> read = ReadBoardFile(files, *board_file, err);
    if (!read) return 1;
    loaded = std::move(*read);
  }
  if (country) {
    // The option in place of the file's setting, checked as the setting is.
    loaded.settings.country.clear();
    if (auto problem = ParseSetting("country = " + *country, loaded.settings)) {
      return UsageError(err, "--country: " + *problem);
    }
  }
  ReadCountryOf(files, loaded);
  if (loaded.country_problem) {
    err.Write("feastel-calendar: country set " + loaded.settings.country +
              ": " + *loaded.country_problem + "\n");
    return 1;
  }
  // A row counting to a code of the set: checked once the set is read.
  if (ReportFileProblem(loaded, board_file.value_or(""), err)) return 1;
  BoardZone board = SetUpBoardZone(zone, loaded.settings);
  if (board.problem) {
    err.Write("feastel-calendar: " + *board.problem + "\n");
    return 1;
  }
  ObservanceSets sets{loaded.observances,
                      loaded.country ? &*loaded.country : nullptr};
  out.Write(CalendarListing(*first, *last, board.zone, board.description,
                            board.hemisphere_reason, sets));
  return 0;
}

}  // namespace

int CalendarCommand(const std::vector<std::string>& args, OutputStream& out,
                    OutputStream& err, TimeZone& zone, Files& files) {
  try {
    return Dispatch(args, out, err, zone, files);
  } catch (const std::exception& failure) {
    err.Write("feastel-calendar: " + std::string(failure.what()) + "\n");
    return 1;
  }
}

}  // namespace feastel
