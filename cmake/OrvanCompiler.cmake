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
  # Every library gets coverage instrumentation so libFuzzer can steer.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Unity builds: every target compiles its sources in batches, so the headers
# they share (Qt, protobuf, the area's own) are parsed once per batch rather
# than once per source. The checked build compiles file by file, as the naming
# check reads each source on its own.
if(ORVAN_UNITY_BUILD AND NOT ORVAN_TIDY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ORVAN_UNITY_BATCH_SIZE})
endif()

# The fastest linker installed: mold, then lld, else the compiler's default.
# A Debug build links some fifty executables, each again after any change
# below it.
set(ORVAN_LINKER "" CACHE STRING "Linker for -fuse-ld= (mold, lld, or empty for the fastest installed)")
if(NOT ORVAN_LINKER)
  find_program(ORVAN_MOLD mold)
  find_program(ORVAN_LLD ld.lld)
  if(ORVAN_MOLD)
    set(_orvan_linker mold)
  elseif(ORVAN_LLD)
    set(_orvan_linker lld)
  endif()
else()
  set(_orvan_linker ${ORVAN_LINKER})
endif()
if(_orvan_linker)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${_orvan_linker})
  check_cxx_source_compiles("int main() { return 0; }" ORVAN_LINKER_${_orvan_linker}_WORKS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(ORVAN_LINKER_${_orvan_linker}_WORKS)
    add_link_options(-fuse-ld=${_orvan_linker})
    message(STATUS "Linking with ${_orvan_linker}")
  endif()
endif()
