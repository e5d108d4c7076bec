// Reads the options and the three arguments, checks every screen name before
// the first is written, then writes the ANSI, plain-text and RIP screens.
#include "output/screens_command.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "calendar/built_in_codes.h"
#include "calendar/calendar_settings.h"
#include "calendar/country_set.h"
#include "output/exit_status.h"
#include "output/starter_screen.h"
#include "platform/ascii_text.h"
#include "platform/directory_with_parents.h"
#include "platform/failure.h"

namespace feastel {
namespace {

constexpr int kExitUsage = 64;

constexpr char kUsage[] =
    "Usage: feastel-screens [--colours FRAME,TITLE,PANEL] CODE TITLE "
    "[SCREENDIR]\n"
    "       feastel-screens [--colours FRAME,TITLE,PANEL] --country CC "
    "[SCREENDIR]\n"
    "       feastel-screens --help | --version\n"
    "\n"
    "Makes the three starter screens of a holiday, CODE.ANS, CODE.ASC and\n"
    "CODE.RIP, in SCREENDIR (default: the current directory; made with its\n"
    "parents if missing), in the style of the example board's: a framed "
    "\"Today is\"\n"
    "and TITLE (1 to 40 characters, ASCII), 80 columns wide. CODE is the\n"
    "code of line 6, 8, ... of FEASTEL.CFG. A screen that exists is never\n"
    "replaced. --colours takes three palette numbers, 0 to 15 (default\n"
    "11,15,1: light cyan frame, white title, blue panel).\n"
    "\n"
    "With --country, makes the starter screens of every code of the country\n"
    "set CC (such as GB) that is not one of the 43 built-in codes, titled by\n"
    "its observance line, and keeps each code's screens that exist.\n"
    "\n"
    "Exit status: 0 done, 1 failed (a screen exists, or cannot be written),\n"
    "64 bad arguments.\n";

int UsageError(OutputStream& err, const std::string& problem) {
  err.Write("feastel-screens: " + problem + "\n");
  err.Write("Try 'feastel-screens --help' for the usage.\n");
  return kExitUsage;
}

bool Printable(char c) { return c >= 0x20 && c <= 0x7E; }

// Why `code` cannot name a screen file on any board, or nothing.
std::optional<std::string> CodeProblem(const std::string& code) {
  if (code.empty()) return "empty CODE";
  if (code == "." || code == "..") return "CODE cannot be . or ..";
  for (char c : code) {
    if (!Printable(c) ||
        std::string_view("/\\:*?\"<>| ").find(c) != std::string_view::npos) {
      return "CODE may hold no blank, control byte or any of / \\ : * ? \" < "
             "> |";
    }
  }
  return std::nullopt;
}

std::optional<std::string> TitleProblem(const std::string& title) {
  if (title.find_first_not_of(' ') == std::string::npos) return "empty TITLE";
  if (title.size() > kMaxStarterTitle) {
    return "TITLE is " + std::to_string(title.size()) +
           " characters long; at most " + std::to_string(kMaxStarterTitle) +
           " fit";
  }
  for (char c : title) {
    if (!Printable(c)) return "TITLE may hold ASCII characters only";
  }
  return std::nullopt;
}

// "11,15,1" as three palette numbers.
std::optional<StarterColours> ParseColours(const std::string& text) {
  int values[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = text.find(',', at);
    const std::string part = text.substr(at, (i < 2 ? end : text.size()) - at);
    if ((i < 2 && end == std::string::npos) || part.empty() ||
        part.size() > 2 ||
        part.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    values[i] = std::stoi(part);
    if (values[i] > 15) return std::nullopt;
    at = end + 1;
  }
  return StarterColours{values[0], values[1], values[2]};
}

// The screen's path with the separator the directory already uses; in a
// bare name, the system's own.
std::string InDirectory(const std::string& directory, const std::string& name) {
  if (directory == ".") return name;
  const char last = directory.back();
  if (last == '/' || last == '\\') return directory + name;
  bool backslash = kBackslashSeparates;
  if (directory.find('/') != std::string::npos) backslash = false;
  if (directory.find('\\') != std::string::npos) backslash = true;
  return directory + (backslash ? "\\" : "/") + name;
}

int WriteScreens(Files& files, const std::string& code,
                 const std::string& title, const StarterColours& colours,
                 const std::string& directory, OutputStream& out,
                 OutputStream& err) {
  MakeDirectoryWithParents(files, directory);
  const std::pair<std::string, std::string> screens[] = {
      {InDirectory(directory, code + ".ANS"), StarterAnsi(title, colours)},
      {InDirectory(directory, code + ".ASC"), StarterAscii(title)},
      {InDirectory(directory, code + ".RIP"), StarterRip(title, colours)},
  };
  for (const auto& [path, bytes] : screens) {
    if (std::optional<std::string> found = files.FindIgnoringCase(path)) {
      err.Write("feastel-screens: " + *found +
                " exists; nothing was written (move it away, or give another "
                "SCREENDIR)\n");
      return kExitTrapped;
    }
  }
  for (const auto& [path, bytes] : screens) {
    ReplaceFile(files, path, bytes);
    out.Write("Wrote " + path + "\n");
  }
  return kExitDone;
}

// The set's own codes, each once, with the title of its first line that
// has one (else its countdown name, else the code).
std::vector<std::pair<std::string, std::string>> SetCodes(
    const CountrySet& set) {
  std::vector<std::pair<std::string, std::string>> codes;
  for (const BoardObservance& observance : set.observances) {
    if (IsBuiltInCode(observance.code)) continue;
    auto same = [&](const auto& entry) {
      return entry.first == observance.code;
    };
    auto found = std::find_if(codes.begin(), codes.end(), same);
    if (found == codes.end()) {
      codes.emplace_back(observance.code, observance.code);
      found = codes.end() - 1;
    }
    std::string name = observance.title;
    if (name.empty() && !observance.countdown_name.empty()) {
      name = std::string(TrimmedBlanks(observance.countdown_name));
    }
    if (!name.empty() && found->second == observance.code) found->second = name;
  }
  return codes;
}

int WriteCountryScreens(Files& files, const std::string& country,
                        const StarterColours& colours,
                        const std::string& directory, OutputStream& out,
                        OutputStream& err) {
  LoadedCountrySet loaded = LoadCountrySet(files, country);
  if (!loaded.set) {
    err.Write("feastel-screens: country set " + country + ": " +
              *loaded.problem + "\n");
    return kExitTrapped;
  }
  MakeDirectoryWithParents(files, directory);
  for (const auto& [code, title] : SetCodes(*loaded.set)) {
    std::string ansi = InDirectory(directory, code + ".ANS");
    if (std::optional<std::string> found = files.FindIgnoringCase(ansi)) {
      out.Write("Kept " + *found + " and its other forms\n");
      continue;
    }
    if (int status =
            WriteScreens(files, code, title, colours, directory, out, err)) {
      return status;
    }
  }
  return kExitDone;
}

int Dispatch(Files& files, std::vector<std::string> args, OutputStream& out,
             OutputStream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out.Write(kUsage);
    return kExitDone;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out.Write("feastel-screens " FEASTEL_VERSION "\n");
    return kExitDone;
  }
  StarterColours colours;
  if (!args.empty() && args[0] == "--colours") {
    if (args.size() < 2)
      return UsageError(err, "--colours needs three numbers");
    std::optional<StarterColours> given = ParseColours(args[1]);
    if (!given) {
      return UsageError(err,
                        "--colours takes three numbers from 0 to 15, "
                        "such as 11,15,1");
    }
    colours = *given;
    args.erase(args.begin(), args.begin() + 2);
  }
  if (!args.empty() && args[0] == "--country") {
    if (args.size() < 2 || args.size() > 3) {
      return UsageError(err,
                        "--country needs a country code and at most "
                        "a SCREENDIR");
    }
    CalendarSettings settings;
    if (auto problem = ParseSetting("country = " + args[1], settings)) {
      return UsageError(err, *problem);
    }
    const std::string directory = args.size() == 3 ? args[2] : ".";
    if (directory.empty()) return UsageError(err, "empty SCREENDIR");
    return WriteCountryScreens(files, settings.country, colours, directory, out,
                               err);
  }
  if (!args.empty() && args[0].starts_with("-")) {
    return UsageError(err, "unknown option " + args[0]);
  }
  if (args.size() < 2) return UsageError(err, "a CODE and a TITLE are needed");
  if (args.size() > 3) return UsageError(err, "too many arguments");
  if (auto problem = CodeProblem(args[0])) return UsageError(err, *problem);
  if (auto problem = TitleProblem(args[1])) return UsageError(err, *problem);
  const std::string directory = args.size() == 3 ? args[2] : ".";
  if (directory.empty()) return UsageError(err, "empty SCREENDIR");
  return WriteScreens(files, args[0], args[1], colours, directory, out, err);
}

}  // namespace

int ScreensCommand(Files& files, const std::vector<std::string>& args,
                   OutputStream& out, OutputStream& err) {
  try {
    return Dispatch(files, args, out, err);
  } catch (const RunFailure& failure) {
    err.Write("feastel-screens: " + FailureText(failure) + "\n");
  } catch (const std::exception& failure) {
    err.Write("feastel-screens: " + std::string(failure.what()) + "\n");
  }
  return kExitTrapped;
}

}  // namespace feastel
