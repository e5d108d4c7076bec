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

// Whether standard output is an interactive console: a terminal on POSIX, a
// console window on Windows. A file, a pipe or the null device is not.
bool StandardOutputIsConsole();

// The console on standard output, drawing through `out`, for as long as the
// object lives. On Windows it sets the output code page to 437 and restores
// the operator's code page and console mode when destroyed.
std::unique_ptr<Console> OpenStandardConsole(OutputStream& out);

// Writes `message` to standard error at once, unbuffered; a failure is
// ignored, there being nowhere left to report it.
void WriteToStandardError(std::string_view message);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_STANDARD_STREAMS_H_
