// The names of the temporaries a run writes beside a bulletin before putting
// it in place, ".feastel-PID-N.tmp", and the run each belongs to.
#ifndef FEASTEL_PLATFORM_TEMPORARY_NAME_H_
#define FEASTEL_PLATFORM_TEMPORARY_NAME_H_

#include <string>
#include <string_view>

namespace feastel {

// What every temporary's name begins and ends with; a directory listing may
// ask for names of the shape kTemporaryPrefix + "*" + kTemporarySuffix.
inline constexpr std::string_view kTemporaryPrefix = ".feastel-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// The name of process `pid`'s `counter`th temporary: ".feastel-PID-N.tmp".
std::string TemporaryName(long pid, unsigned counter);

// The process id in a temporary's file name, or 0 for any other name: both
// the process id and the counter must be digits.
long TemporaryOwner(std::string_view name);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TEMPORARY_NAME_H_
