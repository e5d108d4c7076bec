// KESTROM.DAT, the trailer file of a holiday: the trailer line and CR LF,
// joined after every screen and removed when the bulletins are done.
#ifndef FEASTEL_OUTPUT_TRAILER_FILE_H_
#define FEASTEL_OUTPUT_TRAILER_FILE_H_

#include <string>

#include "platform/files.h"

namespace feastel {

// In the current directory; the name carries no path.
inline constexpr char kTrailerFileName[] = "KESTROM.DAT";

// Creates KESTROM.DAT anew, replacing a regular file of that name (a link
// or anything else there is refused, never followed), holding
// `trailer_line` and CR LF. Throws RunFailure when it cannot be written;
// then no KESTROM.DAT of this run is left behind.
void WriteTrailerFile(Files& files, const std::string& trailer_line);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_TRAILER_FILE_H_
