// The checks that need nothing but FEASTEL.CFG's own lines: blanks at the
// ends of paths and codes, date texts that match no day, pairs that can
// never win, codes that cannot name a file, a near-miss NONE, a long trailer
// or one holding a code a board's display files interpret.
#ifndef FEASTEL_PREVIEW_CONFIG_LINE_CHECK_H_
#define FEASTEL_PREVIEW_CONFIG_LINE_CHECK_H_

#include <vector>

#include "board/config.h"
#include "preview/check_finding.h"

namespace feastel {

inline constexpr int kScreenDirLine = 1;
inline constexpr int kRipOutLine = 2;
inline constexpr int kAnsiOutLine = 3;
inline constexpr int kAsciiOutLine = 4;
inline constexpr int kTrailerLineNumber = 5;
inline constexpr std::size_t kTrailerColumns = 79;

// The line of pair `index` (0 to 12): code line 2k + 4, date line 2k + 5.
int CodeLineOf(int index);
int DateLineOf(int index);

// The findings about `config`'s lines, in line order.
std::vector<CheckFinding> CheckConfigLines(const Config& config);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_CONFIG_LINE_CHECK_H_
