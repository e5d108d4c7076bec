# Cross toolchain for 64-bit ARM Linux (Raspberry Pi OS 64-bit, Debian arm64):
# Debian's g++-aarch64-linux-gnu, programs run under qemu-user-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The target's C library and headers; build tools still come from the host.
set(FEASTEL_TARGET_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${FEASTEL_TARGET_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Target programs (the tests, and test discovery at build time) run under
# user-mode qemu, which loads the target's dynamic linker from the sysroot;
# no binfmt_misc registration is needed.
find_program(FEASTEL_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64
             NO_CMAKE_FIND_ROOT_PATH)
if(FEASTEL_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${FEASTEL_QEMU_AARCH64} -L ${FEASTEL_TARGET_SYSROOT})
endif()

# The Debian architecture of the package.
set(FEASTEL_DEBIAN_ARCHITECTURE arm64)
