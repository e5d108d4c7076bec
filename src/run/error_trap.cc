// The three operator messages: a missing FEASTEL.CFG, one with too few
// lines, and every other failure with its number.
#include "run/error_trap.h"

#include <string>

#include "platform/failure.h"

namespace feastel {
namespace {

void PrintLines(Console& console, std::initializer_list<const char*> lines) {
  for (const char* line : lines) console.PrintLine(line);
}

// Below the message, what was found ("No FEASTEL.CFG in /srv/bbs.") and
// what to do about it, a line each. Nothing when there is no detail.
void PrintAdvice(Console& console, std::string_view detail,
                 const char* remedy) {
  if (detail.empty()) return;
  std::string found(detail);
  if (found[0] >= 'a' && found[0] <= 'z') {
    found[0] = static_cast<char>(found[0] - 'a' + 'A');
  }
  console.PrintLine(found + ".");
  console.PrintLine(remedy);
}

}  // namespace

void ErrorTrap(Console& console, FailureCode code, std::string_view detail) {
  console.BeginDiagnostics();
  if (code == kFileNotFound) {
    PrintLines(console,
               {"Could not find FEASTEL.CFG", "",
                "Make sure FEASTEL.CFG is in the same directory as FEASTEL.EXE",
                "", "", ""});
    PrintAdvice(
        console, detail,
        "Start feastel in the board's directory, where FEASTEL.CFG is.");
    return;
  }
  if (code == kReadPastEnd) {
    PrintLines(
        console,
        {"",
         "FEASTEL.CFG file is not correctly configured.  You don't have enough",
         "lines in this file.  You may be using an old config file with a "
         "newer",
         "version of Feastel.", "", "", ""});
    PrintAdvice(console, detail,
                "Add empty lines for the holidays you do not use.");
    return;
  }
  PrintLines(console,
             {"UNDETERMINED ERROR...  Check the documentation to be sure you "
              "installed",
              "this program properly...", "",
              "If you cannot fix the problem yourself, call or write us."});
  // The number is printed with a blank on each side.
  console.Print("Tell us the error # was: ");
  console.Print(" ");
  console.Print(std::to_string(code));
  console.PrintLine(" ");
  if (!detail.empty()) console.PrintLine(detail);
}

}  // namespace feastel
