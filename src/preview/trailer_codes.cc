// One row per kind of code, with the rule its board reads it by.
// Synchronet (wiki.synchro.net custom:atcodes and custom:ctrl-a_codes;
// putmsg.cpp and atcodes.cpp of its source): an @-code is a name between two
// @ with no blank in it, not starting with a digit; Ctrl-A and the byte after
// it are a code, whatever that byte is.
// Mystic (wiki.mysticbbs.com, displaycodes: "a starting pipe character
// followed by two characters", case sensitive, in prompts and display
// files): | and two letters or digits, |UH as much as |07.
// WWIV (wwivbbs/docs, docs/displaying_text.md: pipe codes "may be used in
// any place WWIV is displaying text ... even ANS, B&W or MSG files"): | and
// two digits, |# and a digit, |@ and a character; a heart code is Ctrl-C
// and the character after it.
// ENiGMA½ (its documentation, art/mci: "composed of two characters and ...
// prefixed with a percent (%) symbol", predefined codes in any art file):
// % and two capital letters.
#include "preview/trailer_codes.h"

#include <optional>

namespace feastel {
namespace {

using Finder = std::optional<std::string_view> (*)(std::string_view);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetterOrDigit(char c) {
  return IsDigit(c) || IsCapital(c) || (c >= 'a' && c <= 'z');
}

// The first `lead` followed by two characters that `first` and `second`
// accept, as written.
template <bool (*first)(char), bool (*second)(char)>
std::optional<std::string_view> LeadAndTwo(std::string_view text, char lead) {
  for (std::size_t at = text.find(lead); at != std::string_view::npos;
       at = text.find(lead, at + 1)) {
    if (at + 2 < text.size() && first(text[at + 1]) && second(text[at + 2])) {
      return text.substr(at, 3);
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> SynchronetAtCode(std::string_view text) {
  for (std::size_t at = text.find('@'); at != std::string_view::npos;
       at = text.find('@', at + 1)) {
    std::size_t end = text.find('@', at + 1);
    if (end == std::string_view::npos) break;
    std::string_view name = text.substr(at + 1, end - at - 1);
    if (name.empty() || IsDigit(name.front())) continue;
    if (name.find_first_of(" \t") != std::string_view::npos) continue;
    return text.substr(at, end - at + 1);
  }
  return std::nullopt;
}

// A control character and the byte after it.
std::optional<std::string_view> ControlAndNext(std::string_view text,
                                               char control) {
  std::size_t at = text.find(control);
  if (at == std::string_view::npos) return std::nullopt;
  return text.substr(at, 2);
}

std::optional<std::string_view> SynchronetCtrlA(std::string_view text) {
  return ControlAndNext(text, '\x01');
}

std::optional<std::string_view> MysticDisplayCode(std::string_view text) {
  return LeadAndTwo<IsLetterOrDigit, IsLetterOrDigit>(text, '|');
}

bool IsHash(char c) { return c == '#'; }
bool IsAt(char c) { return c == '@'; }
bool IsAny(char c) { return c != '\0'; }

std::optional<std::string_view> WwivPipeCode(std::string_view text) {
  for (std::size_t at = text.find('|'); at != std::string_view::npos;
       at = text.find('|', at + 1)) {
    std::string_view rest = text.substr(at);
    if (LeadAndTwo<IsDigit, IsDigit>(rest.substr(0, 3), '|') ||
        LeadAndTwo<IsHash, IsDigit>(rest.substr(0, 3), '|') ||
        LeadAndTwo<IsAt, IsAny>(rest.substr(0, 3), '|')) {
      return rest.substr(0, 3);
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> WwivHeartCode(std::string_view text) {
  return ControlAndNext(text, '\x03');
}

std::optional<std::string_view> EnigmaMciCode(std::string_view text) {
  return LeadAndTwo<IsCapital, IsCapital>(text, '%');
}

struct CodeKind {
  std::string_view board;
  std::string_view kind;
  Finder find;
};

constexpr CodeKind kCodeKinds[] = {
    {"Synchronet", "an @-code", SynchronetAtCode},
    {"Synchronet", "a Ctrl-A code", SynchronetCtrlA},
    {"Mystic", "a display code", MysticDisplayCode},
    {"WWIV", "a pipe code", WwivPipeCode},
    {"WWIV", "a heart code", WwivHeartCode},
    {"ENiGMA\u00BD", "an MCI code", EnigmaMciCode},
};

}  // namespace

std::vector<BoardCode> FindBoardCodes(std::string_view trailer) {
  std::vector<BoardCode> found;
  for (const CodeKind& kind : kCodeKinds) {
    if (std::optional<std::string_view> code = kind.find(trailer)) {
      found.push_back({kind.board, kind.kind, std::string(*code)});
    }
  }
  return found;
}

}  // namespace feastel
