// Streaming a file into a bulletin in fixed-size chunks, so that memory does
// not grow with the file, either whole or up to a screen's end-of-file mark.
#ifndef FEASTEL_OUTPUT_STREAM_COPY_H_
#define FEASTEL_OUTPUT_STREAM_COPY_H_

#include <cstddef>

#include "platform/files.h"

namespace feastel {

// The byte with which art editors end a screen's display; a metadata record
// (SAUCE) may follow it, which no caller is meant to see.
inline constexpr char kEndOfFileMark = '\x1A';

// Size of the buffer each copy reads into.
inline constexpr std::size_t kCopyChunk = std::size_t{1} << 17;

// Copies `in` to `out` up to, not including, its first end-of-file mark, or
// whole when it has none. Returns the bytes copied. Failures are thrown.
std::size_t CopyScreen(InputFile& in, OutputFile& out);

// Copies `in` to `out` byte for byte, marks included.
std::size_t CopyWhole(InputFile& in, OutputFile& out);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_STREAM_COPY_H_
