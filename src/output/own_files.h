// The program's own files, FEASTEL.CFG, FEASTEL.CAL, KESTROM.DAT and the
// board lock FEASTEL.LCK, are never a bulletin: a path naming one is refused.
#ifndef FEASTEL_OUTPUT_OWN_FILES_H_
#define FEASTEL_OUTPUT_OWN_FILES_H_

#include <string>

#include "board/config.h"
#include "platform/files.h"

namespace feastel {

// Throws RunFailure kOwnFile, naming the path and the file, when AnsiOut,
// AsciiOut or (when enabled) RipOut names FEASTEL.CFG, FEASTEL.CAL or
// FEASTEL.LCK in the current directory, or the trailer file at `trailer_path`:
// the same file, or the same name in the same directory in any letter case.
void RefuseOwnFiles(Files& files, const Config& config,
                    const std::string& trailer_path);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_OWN_FILES_H_
