// Draws on a terminal with ECMA-48 sequences. No alternate screen is used,
// so the operator still sees the status screen after the program ends.
#include "platform/terminal_console.h"

#include <cstdlib>
#include <string>

#include "platform/ascii_text.h"
#include "platform/cp437.h"

namespace feastel {
namespace {

// PC palette order (1 blue, 4 red) to ANSI order (1 red, 4 blue).
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool ContainsUtf8(const char* value) {
  if (value == nullptr) return false;
  std::string text = AsciiLowered(value);
  return text.find("utf-8") != std::string::npos ||
         text.find("utf8") != std::string::npos;
}

}  // namespace

std::string WithoutControls(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0)) c = '?';
  }
  return shown;
}

std::string ColourSequence(int foreground, int background) {
  int fg = (foreground & 8 ? 90 : 30) + kPcToAnsi[foreground & 7];
  int bg = (background & 8 ? 100 : 40) + kPcToAnsi[background & 7];
  return "\x1b[0;" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

bool LocaleIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return ContainsUtf8(value);
  }
  return false;
}

bool PlainLinesInUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return ContainsUtf8(value);
  }
  return true;
}

void TerminalConsole::Clear() { out_.Write("\x1b[2J\x1b[H"); }

void TerminalConsole::SetColour(int foreground, int background) {
  out_.Write(ColourSequence(foreground & 15, background & 15));
}

void TerminalConsole::SetCursor(int row, int column) {
  out_.Write("\x1b[" + std::to_string(row) + ";" + std::to_string(column) +
             "H");
}

void TerminalConsole::Print(std::string_view text) {
  if (utf8_) {
    out_.Write(Cp437ToUtf8(text));
  } else {
    out_.Write(WithoutControls(text));
  }
}

void TerminalConsole::RestoreTerminalColours() { out_.Write("\x1b[0m"); }

void TerminalConsole::PrintLine(std::string_view text) {
  Print(text);
  out_.Write("\r\n");
}

}  // namespace feastel
