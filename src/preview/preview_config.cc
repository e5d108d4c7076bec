// Redirects a configuration into the preview directory. Only the three
// output paths and the screen directory change; the rest is the board's.
#include "preview/preview_config.h"

#include "platform/failure.h"
#include "platform/files.h"

namespace feastel {

std::string BulletinName(std::string_view path) {
  std::size_t separator = path.find_last_of("\\/");
  std::string name(
      separator == std::string_view::npos ? path : path.substr(separator + 1));
  if (name.empty() || name == "." || name == "..") {
    throw RunFailure(kBadFileName,
                     std::string(path) + ": names no file to write");
  }
  return name;
}

Config PreviewConfig(const Config& board, const std::string& board_dir,
                     const std::string& outdir) {
  Config preview = board;
  if (NativePath(board.screen_dir).front() != '/') {
    preview.screen_dir = board_dir + "/" + board.screen_dir;
  }
  preview.ansi_out = outdir + "/" + BulletinName(board.ansi_out);
  preview.ascii_out = outdir + "/" + BulletinName(board.ascii_out);
  if (RipEnabled(board)) {
    preview.rip_out = outdir + "/" + BulletinName(board.rip_out);
  }
  return preview;
}

}  // namespace feastel
