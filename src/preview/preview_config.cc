// Redirects a configuration into the preview directory. Only the three
// output paths and the screen directory change; the rest is the board's.
#include "preview/preview_config.h"

#include <algorithm>
#include <vector>

#include "platform/ascii_text.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace feastel {

std::string BulletinName(std::string_view path) {
  std::string name(LastComponent(path));
  if (name.empty() || name == "." || name == "..") {
    throw RunFailure(kBadFileName,
                     std::string(path) + ": names no file to write");
  }
  return name;
}

namespace {

// A directory given as a native path, for use in a configured path, where
// a backslash separates directories.
const std::string& AsConfiguredPath(const std::string& native,
                                    const char* what) {
  if (!kBackslashSeparates && native.find('\\') != std::string::npos) {
    throw RunFailure(kBadFileName,
                     native + ": the " + what +
                         " holds a backslash, which FEASTEL.CFG paths take "
                         "as a separator");
  }
  return native;
}

}  // namespace

Config PreviewConfig(const Config& board, const std::string& board_dir,
                     const std::string& outdir) {
  Config preview = board;
  if (!IsAbsolutePath(board.screen_dir)) {
    preview.screen_dir = AsConfiguredPath(board_dir, "board's directory") +
                         "/" + board.screen_dir;
  }
  const std::string& out = AsConfiguredPath(outdir, "output directory");
  std::vector<std::string> names{BulletinName(board.ansi_out),
                                 BulletinName(board.ascii_out)};
  if (RipEnabled(board)) names.push_back(BulletinName(board.rip_out));
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (EqualIgnoringAsciiCase(names[i], names[j])) {
        throw RunFailure(kPathAccessError,
                         out + "/" + names[j] +
                             ": two bulletins would be written to this one "
                             "file");
      }
    }
  }
  preview.ansi_out = out + "/" + names[0];
  preview.ascii_out = out + "/" + names[1];
  if (RipEnabled(board)) preview.rip_out = out + "/" + names[2];
  return preview;
}

}  // namespace feastel
