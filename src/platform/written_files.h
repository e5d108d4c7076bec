// A file system that remembers which bulletins a run has put in place, for
// the summary line of a log.
#ifndef FEASTEL_PLATFORM_WRITTEN_FILES_H_
#define FEASTEL_PLATFORM_WRITTEN_FILES_H_

#include <string>
#include <vector>

#include "platform/forwarding_files.h"

namespace feastel {

// Passes every request to `inner`; keeps, in order, the paths given to
// CreateReplacing whose file was committed. The program's own files
// (CreateOwnFile) are not counted.
class WrittenFiles : public ForwardingFiles {
 public:
  explicit WrittenFiles(Files& inner) : ForwardingFiles(inner) {}
  std::unique_ptr<OutputFile> CreateReplacing(const std::string& path) override;

  const std::vector<std::string>& written() const { return written_; }

 private:
  std::vector<std::string> written_;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_WRITTEN_FILES_H_
