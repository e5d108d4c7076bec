// The configuration a preview runs with: the board's own, but with every
// bulletin redirected into the preview directory and the screens found from
// anywhere.
#ifndef FEASTEL_PREVIEW_PREVIEW_CONFIG_H_
#define FEASTEL_PREVIEW_PREVIEW_CONFIG_H_

#include <string>
#include <string_view>

#include "board/config.h"

namespace feastel {

// The file name of a configured path: what follows its last backslash or
// slash. Throws RunFailure 64 when that is empty, "." or "..".
std::string BulletinName(std::string_view path);

// `board` with ScreenDir made absolute against `board_dir` and AnsiOut,
// AsciiOut and (unless it is NONE) RipOut replaced by their file names in
// `outdir`. Both directories are absolute native paths. Throws RunFailure
// when two bulletins would land on one file (names equal ignoring case), or
// when a directory it must name holds a backslash.
Config PreviewConfig(const Config& board, const std::string& board_dir,
                     const std::string& outdir);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_PREVIEW_CONFIG_H_
