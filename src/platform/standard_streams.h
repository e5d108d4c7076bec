// The program's standard output and error as the operating system has them:
// binary mode, whether output is a console, and the console drawn on it.
#ifndef FEASTEL_PLATFORM_STANDARD_STREAMS_H_
#define FEASTEL_PLATFORM_STANDARD_STREAMS_H_

#include <memory>
#include <string_view>

#include "platform/console.h"
#include "platform/output_stream.h"

namespace feastel {

// File descriptors of the C runtime, the same on every platform.
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Makes standard output and error pass bytes unchanged (on Windows they
// would otherwise turn every line feed into CR LF). Call first in main().
void UseBinaryStandardStreams();

// The console on standard output, drawing through `out`, for as long as the
// object lives. On Windows it sets the output code page to 437 and restores
// the operator's code page and console mode when destroyed.
class StandardConsole : public Console {
 public:
  // Hands the console back in its own default colours, below whatever the
  // run left on the screen.
  virtual void RestoreColours() = 0;
};

// Opens it; call only when TerminalShowsStatusScreen(kStandardOutput).
std::unique_ptr<StandardConsole> OpenStandardConsole(OutputStream& out);

// Writes `message` to standard error at once, unbuffered; a failure is
// ignored, there being nowhere left to report it.
void WriteToStandardError(std::string_view message);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_STANDARD_STREAMS_H_
