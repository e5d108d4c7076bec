# What a cross build (see the toolchain files in this folder) needs beyond
# the compiler: GoogleTest built for the target, the emulator that runs the
# programs the tests start, and, for a Debian target (the toolchain file
# sets FEASTEL_DEBIAN_ARCHITECTURE), the target's libfaketime for the dated
# end-to-end tests and a package labelled and depending as a native one
# would be. Included from the top-level CMakeLists.txt before include(CPack).
if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()

if(FEASTEL_BUILD_TESTS AND NOT TARGET GTest::gtest_main)
  # The distribution ships GoogleTest built for the build machine only, and
  # its sources in /usr/src/googletest. Its own code is built with warnings
  # off (g++ 12 reports a false -Wrestrict in gtest.cc, which the project's
  # -Werror would turn into a failure).
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL)
  set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS -w)
endif()

# The test binary runs under the emulator and starts the programs under it;
# a Windows test binary, under Wine, starts them itself.
set(feastel_cross_test_definitions)
if(FEASTEL_BUILD_TESTS AND CMAKE_CROSSCOMPILING_EMULATOR AND NOT WIN32)
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " feastel_emulator_command)
  list(APPEND feastel_cross_test_definitions
       FEASTEL_TEST_EMULATOR="${feastel_emulator_command}")
endif()

if(NOT FEASTEL_DEBIAN_ARCHITECTURE)
  return()
endif()
if(FEASTEL_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The tests of a cross build run under an emulator "
          "that the toolchain file did not find (for arm64: apt-get install "
          "qemu-user-static); or configure with -DFEASTEL_BUILD_TESTS=OFF.")
endif()

# Debian's own packages for the target, unpacked with their control data but
# never installed: libc6 for its symbols file, libfaketime for the tests.
set(feastel_target_debs ${CMAKE_BINARY_DIR}/target-debs)
set(feastel_target_packages libc6)
if(FEASTEL_BUILD_TESTS)
  list(APPEND feastel_target_packages libfaketime)
endif()
execute_process(
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fetch_foreign_debs.sh
          ${FEASTEL_DEBIAN_ARCHITECTURE} ${feastel_target_debs}
          ${feastel_target_packages}
  RESULT_VARIABLE fetch_result)
if(NOT fetch_result EQUAL 0)
  message(WARNING "Could not fetch the ${FEASTEL_DEBIAN_ARCHITECTURE} packages "
          "${feastel_target_packages}: the dated tests will be skipped and "
          "cpack will stop.")
endif()

if(FEASTEL_BUILD_TESTS)
  # The target's libfaketime; an empty name (the package could not be
  # fetched) skips the dated tests rather than preloading the build
  # machine's library.
  file(GLOB feastel_target_faketime
       ${feastel_target_debs}/libfaketime/usr/lib/*/faketime/libfaketime.so.1)
  list(APPEND feastel_cross_test_definitions
       FEASTEL_TEST_FAKETIME_LIBRARY="${feastel_target_faketime}")
endif()

# The package: the target's architecture, and its C library dependency taken
# from the target libc6's symbols file (the cross toolchain's own libc
# package would name a foreign libc6:ARCH instead).
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${FEASTEL_DEBIAN_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_FEASTEL_TARGET_DEBS ${feastel_target_debs})
set(CPACK_FEASTEL_TARGET_MULTIARCH ${CMAKE_LIBRARY_ARCHITECTURE})
list(APPEND CPACK_PRE_BUILD_SCRIPTS
     ${CMAKE_CURRENT_LIST_DIR}/cross_deb_depends.cmake)
