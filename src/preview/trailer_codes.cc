// One row per kind of code, with the rule its board reads it by. Synchronet
// (wiki.synchro.net custom:atcodes and custom:ctrl-a_codes; putmsg.cpp and
// atcodes.cpp of its source): an @-code is a name between two @ with no
// blank in it, not starting with a digit; Ctrl-A and the byte after it are
// a code, whatever that byte is.
#include "preview/trailer_codes.h"

#include <optional>

namespace feastel {
namespace {

using Finder = std::optional<std::string_view> (*)(std::string_view);

std::optional<std::string_view> SynchronetAtCode(std::string_view text) {
  for (std::size_t at = text.find('@'); at != std::string_view::npos;
       at = text.find('@', at + 1)) {
    std::size_t end = text.find('@', at + 1);
    if (end == std::string_view::npos) break;
    std::string_view name = text.substr(at + 1, end - at - 1);
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) continue;
    if (name.find_first_of(" \t") != std::string_view::npos) continue;
    return text.substr(at, end - at + 1);
  }
  return std::nullopt;
}

std::optional<std::string_view> SynchronetCtrlA(std::string_view text) {
  std::size_t at = text.find('\x01');
  if (at == std::string_view::npos) return std::nullopt;
  return text.substr(at, 2);
}

struct CodeKind {
  std::string_view board;
  std::string_view kind;
  Finder find;
};

constexpr CodeKind kCodeKinds[] = {
    {"Synchronet", "an @-code", SynchronetAtCode},
    {"Synchronet", "a Ctrl-A code", SynchronetCtrlA},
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
