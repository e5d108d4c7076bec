// Whether the C library may read TZ: it opens the file TZ names (an
// absolute path, or a name under the zone directory) and waits on a FIFO.
#ifndef FEASTEL_PLATFORM_POSIX_TZ_FILE_H_
#define FEASTEL_PLATFORM_POSIX_TZ_FILE_H_

#include <string>

namespace feastel {

// True when `value` (a TZ value, ":" allowed before it) names a file that
// exists and is anything but a regular file (a FIFO, a device, a
// directory): the C library must never be given it. Asked with stat()
// alone, which opens nothing.
bool NamesIrregularZoneFile(const std::string& value);

// The same for the TZ of the environment; false without one.
bool TzNamesIrregularFile();

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_POSIX_TZ_FILE_H_
