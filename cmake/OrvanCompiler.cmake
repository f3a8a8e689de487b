# Compiler set-up shared by every target: warnings, ccache, sanitizers.

find_program(ORVAN_CCACHE ccache)
if(ORVAN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Relative paths let clones in different folders share one cache; the
  # sloppiness settings are what ccache needs to cache precompiled headers.
  set(_launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_NOHASHDIR=1
      ${ORVAN_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
endif()

add_library(orvan_warnings INTERFACE)
target_compile_options(orvan_warnings INTERFACE
  -Wall -Wextra -Wno-unused-parameter
  $<$<CXX_COMPILER_ID:GNU>:-Wno-psabi>)

if(ORVAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ORVAN_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "ORVAN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
endif()
if(ORVAN_FUZZ)
  # Every library gets coverage instrumentation so libFuzzer can steer. An
  # undefined-behaviour report stops the run, so that it is a finding with
  # its input kept rather than a line lost in the output.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # libFuzzer clears and scans every coverage counter of the program after
  # each input; the linker drops the inline and template functions nothing
  # refers to, and their counters with them.
  add_link_options(-Wl,--gc-sections)
endif()

# Unity builds: every target compiles its sources in batches, so the headers
# they share (Qt, protobuf, the area's own) are parsed once per batch rather
# than once per source. The checked build compiles file by file, as the naming
# check reads each source on its own.
if(ORVAN_UNITY_BUILD AND NOT ORVAN_TIDY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVAN_UNITY_BATCH_SIZE})
endif()

# A faster linker than the compiler's default when one is installed: lld,
# else mold (alike here, both several times faster than ld.bfd on the test
# executables). A Debug build links some fifty executables, each again after
# any change below it. ORVAN_LINKER names one; the first that links a test
# program is taken, the compiler's default otherwise.
set(ORVAN_LINKER "" CACHE STRING "Linker for -fuse-ld= (lld, mold; empty: the first of them that works)")
if(ORVAN_LINKER)
  set(_orvan_linkers ${ORVAN_LINKER})
else()
  set(_orvan_linkers lld mold)
endif()
include(CheckCXXSourceCompiles)
foreach(_linker IN LISTS _orvan_linkers)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${_linker})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("int main() { return 0; }" ORVAN_LINKER_${_linker}_WORKS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(ORVAN_LINKER_${_linker}_WORKS)
    add_link_options(-fuse-ld=${_linker})
    message(STATUS "Linking with ${_linker}")
    break()
  endif()
endforeach()
