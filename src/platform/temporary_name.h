// The names of the temporaries a run writes beside a bulletin before putting
// it in place, ".feastel-PID-N.tmp", and the run each belongs to.
#ifndef FEASTEL_PLATFORM_TEMPORARY_NAME_H_
#define FEASTEL_PLATFORM_TEMPORARY_NAME_H_

#include <string_view>

namespace feastel {

// The process id in a temporary's file name, or 0 for any other name.
long TemporaryOwner(std::string_view name);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TEMPORARY_NAME_H_
