// What each holiday bulletin is joined from: per destination, in the order
// ANSI, plain text, RIP, the day's screens each followed by the trailer file.
#ifndef FEASTEL_OUTPUT_JOIN_PLAN_H_
#define FEASTEL_OUTPUT_JOIN_PLAN_H_

#include <string>
#include <vector>

#include "board/config.h"
#include "calendar/day_outcome.h"

namespace feastel {

// One source of a bulletin. A screen is cut at its end-of-file mark and is
// looked up ignoring case; the trailer file is taken whole.
struct JoinPiece {
  enum class Kind { kScreen, kTrailer };
  Kind kind;
  std::string path;  // as the operator wrote it, backslashes and all
  bool operator==(const JoinPiece&) const = default;
};

struct BulletinJoin {
  std::string destination;  // AnsiOut, AsciiOut or RipOut as configured
  std::vector<JoinPiece> pieces;
  bool operator==(const BulletinJoin&) const = default;
};

// The screen file of `code` for a form: ScreenDir, code, then `extension`.
std::string ScreenPath(const Config& config, const std::string& code,
                       const std::string& extension);

// The joins of the day: ANSI, plain text, then RIP when it is enabled. Each
// holds screen 1 and the trailer file at `trailer_path`, then screen 2 and
// the trailer file again on a day with a second code.
std::vector<BulletinJoin> HolidayJoins(const Config& config,
                                       const HolidayToday& holiday,
                                       const std::string& trailer_path);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_JOIN_PLAN_H_
