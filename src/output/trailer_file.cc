// Writes the trailer file through the atomic replace, so that a failure
// leaves either the old file of that name or none, never a part of one.
#include "output/trailer_file.h"

#include <memory>

namespace feastel {

void WriteTrailerFile(Files& files, const std::string& trailer_line) {
  std::unique_ptr<OutputFile> file = files.CreateOwnFile(kTrailerFileName);
  file->Write(trailer_line + "\r\n");
  file->Commit();
}

}  // namespace feastel
