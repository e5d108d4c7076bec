// The program's own files, FEASTEL.CFG, FEASTEL.CAL and KESTROM.DAT, are
// never a bulletin: an output path that names one of them is refused.
#ifndef FEASTEL_OUTPUT_OWN_FILES_H_
#define FEASTEL_OUTPUT_OWN_FILES_H_

#include <string>

#include "board/config.h"
#include "platform/files.h"

namespace feastel {

// Throws RunFailure kOwnFile, naming the path and the file, when AnsiOut,
// AsciiOut or (when enabled) RipOut names FEASTEL.CFG or FEASTEL.CAL in the
// current directory, or the trailer file at `trailer_path`: the same file,
// or the same name in the same directory in any letter case.
void RefuseOwnFiles(Files& files, const Config& config,
                    const std::string& trailer_path);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_OWN_FILES_H_
