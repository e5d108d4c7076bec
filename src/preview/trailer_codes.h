// Codes that a board package's display files interpret instead of showing:
// a trailer line holding one reads differently on that board.
#ifndef FEASTEL_PREVIEW_TRAILER_CODES_H_
#define FEASTEL_PREVIEW_TRAILER_CODES_H_

#include <string>
#include <string_view>
#include <vector>

namespace feastel {

struct BoardCode {
  std::string_view board;  // "Synchronet"
  std::string_view kind;   // with its article: "an @-code"
  std::string text;        // the code as written in the trailer line
  bool operator==(const BoardCode&) const = default;
};

// The first code of each kind that `trailer` holds, in the order of the
// table in the .cc file; empty when it holds none.
std::vector<BoardCode> FindBoardCodes(std::string_view trailer);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_TRAILER_CODES_H_
