// KESTROM.DAT, the trailer file of a holiday: the trailer line and CR LF,
// joined after every screen and removed when the bulletins are done.
#ifndef FEASTEL_OUTPUT_TRAILER_FILE_H_
#define FEASTEL_OUTPUT_TRAILER_FILE_H_

#include <string>

#include "platform/files.h"

namespace feastel {

// The trailer file's name; as a path on its own it lies in the current
// directory, where the nightly run makes it.
inline constexpr char kTrailerFileName[] = "KESTROM.DAT";

// The path of the trailer file in `directory`.
std::string TrailerFileIn(const std::string& directory);

// Creates the trailer file at `path` anew, replacing a regular file there (a
// link or anything else there is refused, never followed), holding
// `trailer_line` and CR LF. Throws RunFailure when it cannot be written;
// then no trailer file of this run is left behind.
void WriteTrailerFile(Files& files, const std::string& path,
                      const std::string& trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_TRAILER_FILE_H_
