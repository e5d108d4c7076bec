// A small buffered writer on a file descriptor that remembers whether any
// write failed, so that the program can report output it could not deliver.
#ifndef FEASTEL_PLATFORM_OUTPUT_STREAM_H_
#define FEASTEL_PLATFORM_OUTPUT_STREAM_H_

#include <string>
#include <string_view>

namespace feastel {

class OutputStream {
 public:
  explicit OutputStream(int fd) : fd_(fd) {}
  ~OutputStream() { Flush(); }
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  void Write(std::string_view bytes);
  // Writes out what is buffered; false once any write has failed.
  bool Flush();
  bool failed() const { return failed_; }

 private:
  int fd_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_OUTPUT_STREAM_H_
