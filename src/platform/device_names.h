// The names Windows (and DOS before it) keeps for devices in every folder,
// and the paths that never reach a file there: pure text rules, the same on
// every system so that a board moves between them unchanged.
#ifndef FEASTEL_PLATFORM_DEVICE_NAMES_H_
#define FEASTEL_PLATFORM_DEVICE_NAMES_H_

#include <optional>
#include <string>
#include <string_view>

namespace feastel {

// Whether the system the program runs on opens these names as devices.
#ifdef _WIN32
inline constexpr bool kDeviceNamesReserved = true;
#else
inline constexpr bool kDeviceNamesReserved = false;
#endif

// The device `name` (one path component) opens on Windows, upper case
// ("NUL" for "nul.txt"): NUL, CON, AUX, PRN, COM1 to COM9, LPT1 to LPT9,
// CONIN$ and CONOUT$, in any case, with or without an extension, blanks
// before the extension ignored. Nothing for any other name.
std::optional<std::string> DeviceNamed(std::string_view name);

// Why `path` (either separator) reaches no file of its own on Windows: its
// last component is a device name, it is a device path ("\\.\COM1",
// "\\?\..."), or it is drive-relative ("C:DAILY.ANS", which lands in that
// drive's current folder). Nothing for an ordinary path.
std::optional<std::string> WindowsPathProblem(std::string_view path);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_DEVICE_NAMES_H_
