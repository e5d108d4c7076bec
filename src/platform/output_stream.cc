// Buffered writes to a descriptor with every short write and error handled;
// a failure is remembered rather than thrown, the screen being best effort.
#include "platform/output_stream.h"

#include <unistd.h>

#include <cerrno>

namespace feastel {

void OutputStream::Write(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= 4096) Flush();
}

bool OutputStream::Flush() {
  std::string_view rest = buffer_;
  while (!rest.empty() && !failed_) {
    ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      break;
    }
    rest.remove_prefix(static_cast<size_t>(written));
  }
  buffer_.clear();
  return !failed_;
}

}  // namespace feastel
