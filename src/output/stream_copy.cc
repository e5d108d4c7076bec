// One reusable buffer per copy; a screen is read only up to the chunk that
// holds its end-of-file mark, and what follows the mark is never read.
#include "output/stream_copy.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace feastel {
namespace {

std::size_t Copy(InputFile& in, OutputFile& out, bool stop_at_mark) {
  auto buffer = std::make_unique_for_overwrite<char[]>(kCopyChunk);
  std::size_t copied = 0;
  while (std::size_t got = in.Read(buffer.get(), kCopyChunk)) {
    const void* mark =
        stop_at_mark ? std::memchr(buffer.get(), kEndOfFileMark, got) : nullptr;
    std::size_t keep = mark ? static_cast<std::size_t>(
                                  static_cast<const char*>(mark) - buffer.get())
                            : got;
    out.Write(std::string_view(buffer.get(), keep));
    copied += keep;
    if (mark) break;
  }
  return copied;
}

}  // namespace

std::size_t CopyScreen(InputFile& in, OutputFile& out) {
  return Copy(in, out, true);
}

std::size_t CopyWhole(InputFile& in, OutputFile& out) {
  return Copy(in, out, false);
}

}  // namespace feastel
