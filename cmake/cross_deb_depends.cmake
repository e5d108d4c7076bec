# CPack pre-build script of a cross build: the package's Depends, from the
# shared libraries its ELF files need, resolved against the target's Debian
# libc6 (library and symbols file) as dpkg-shlibdeps would on the target.
set(libc6 ${CPACK_FEASTEL_TARGET_DEBS}/libc6)
if(NOT EXISTS ${libc6}/DEBIAN/symbols)
  message(FATAL_ERROR "${libc6} lacks the target's libc6; configure again "
          "with Debian's package archive reachable")
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
set(elf_files)
foreach(file IN LISTS staged)
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND elf_files ${file})
  endif()
endforeach()
if(NOT elf_files)
  message(FATAL_ERROR "no ELF file under ${CPACK_TEMPORARY_DIRECTORY}")
endif()

# dpkg-shlibdeps looks for libraries and symbols files in the package build
# trees debian/*/ of its working directory.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/debian)
file(WRITE ${work}/debian/control "")
file(CREATE_LINK ${libc6} ${work}/debian/libc6 SYMBOLIC)
execute_process(
  COMMAND dpkg-shlibdeps -O -l/lib/${CPACK_FEASTEL_TARGET_MULTIARCH}
          -l/usr/lib/${CPACK_FEASTEL_TARGET_MULTIARCH} ${elf_files}
  WORKING_DIRECTORY ${work}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps failed:\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
file(REMOVE_RECURSE ${work})
