# Functions that give every area library, test, benchmark and fuzz target the
# same shape. An area owns its folder: its sources are collected from it, so
# adding a file never means editing a shared list.

set(ORVAN_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch/orvan_pch.h)
set(ORVAN_TEST_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch/orvan_test_pch.h)

# The Python interpreter that build steps and tests run (standard library
# only). The distribution's own starts fastest; version-manager shims add
# seconds to every call.
find_program(ORVAN_SYSTEM_PYTHON3 python3 PATHS /usr/bin /bin NO_DEFAULT_PATH)
if(ORVAN_SYSTEM_PYTHON3)
  set(ORVAN_PYTHON3 ${ORVAN_SYSTEM_PYTHON3})
else()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(ORVAN_PYTHON3 ${Python3_EXECUTABLE})
endif()

# With the sanitizers on, LeakSanitizer skips the leaks at exit that belong to
# third-party libraries (listed in the file, frame by frame).
set(ORVAN_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tools/sanitizers/lsan.supp)

# Gives the sanitizer build's tests the suppressions; nothing otherwise.
function(orvan_sanitizer_test_environment TEST)
  if(ORVAN_SANITIZE)
    set_property(TEST ${TEST} APPEND PROPERTY ENVIRONMENT "LSAN_OPTIONS=suppressions=${ORVAN_LSAN_SUPPRESSIONS}")
  endif()
endfunction()

# Adds every immediate subfolder of DIR that has a CMakeLists.txt.
function(orvan_add_subdirectories DIR)
  file(GLOB _lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}
       CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(_l IN LISTS _lists)
    get_filename_component(_d ${_l} DIRECTORY)
    add_subdirectory(${DIR}/${_d})
  endforeach()
endfunction()

# The naming check of .clang-tidy, run on every product source as it is
# compiled; a finding fails the build.
if(ORVAN_TIDY)
  find_program(ORVAN_CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)
  string(REPLACE "." "\\." _orvan_src_regex "${CMAKE_SOURCE_DIR}/src/")
  set(ORVAN_CLANG_TIDY_COMMAND ${ORVAN_CLANG_TIDY} --quiet "--header-filter=^${_orvan_src_regex}")
  # Sources generated into the build folder (moc, rcc, the QML cache) get a
  # configuration without naming rules.
  file(WRITE ${CMAKE_BINARY_DIR}/.clang-tidy
       "Checks: '-*,readability-identifier-naming'\nInheritParentConfig: false\n")
endif()

# What product code (area libraries and the client executable, not tests)
# shares: no implicit conversions between 8-bit text and QString or QUrl, and
# the naming check when it is on.
function(orvan_product_code PRODUCT_TARGET)
  set(_ascii QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)
  target_compile_definitions(${PRODUCT_TARGET} PRIVATE ${_ascii})
  if(ORVAN_TIDY)
    set_target_properties(${PRODUCT_TARGET} PROPERTIES CXX_CLANG_TIDY "${ORVAN_CLANG_TIDY_COMMAND}")
  endif()
endfunction()

function(_orvan_collect_sources OUT DIR)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${DIR}/*.cpp ${DIR}/*.h ${DIR}/*.hpp ${DIR}/*.c)
  set(${OUT} ${_src} PARENT_SCOPE)
endfunction()

# orvan_library(<area> [DEPS targets...] [EXCLUDE regex] [NO_PCH])
# Builds the static library orvan_<area> from every source below the current
# folder. Headers are included as "<area>/file.h" from src/.
function(orvan_library AREA)
  cmake_parse_arguments(ARG "NO_PCH" "EXCLUDE" "DEPS;SOURCES" ${ARGN})
  _orvan_collect_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(orvan_${AREA} STATIC ${_src} ${ARG_SOURCES})
  add_library(orvan::${AREA} ALIAS orvan_${AREA})
  target_include_directories(orvan_${AREA} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(orvan_${AREA} PUBLIC Qt5::Core ${ARG_DEPS} PRIVATE orvan_warnings)
  orvan_product_code(orvan_${AREA})
  # clang cannot read GCC's precompiled headers, so a checked build goes
  # without them.
  if(NOT ARG_NO_PCH AND NOT ORVAN_TIDY)
    target_precompile_headers(orvan_${AREA} PRIVATE ${ORVAN_PCH_HEADER})
  endif()
endfunction()

# orvan_protobuf_library(<target> PROTOS files... [IMPORT_DIRS dirs...] [DEPS targets...])
# Compiles .proto files at build time into an OBJECT library. Consumers link
# <target>: its objects go straight onto every final link line, because a
# static archive would drop extension registrations nothing references.
function(orvan_protobuf_library TARGET)
  cmake_parse_arguments(ARG "" "" "PROTOS;IMPORT_DIRS;DEPS" ${ARGN})
  # Paths are taken from src/, so a schema is imported and its header included
  # as "protobuf/<schema>/<file>", apart from the area folders.
  set(_outdir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${_outdir})
  set(_import_args -I${CMAKE_SOURCE_DIR}/src)
  foreach(_d IN LISTS ARG_IMPORT_DIRS)
    list(APPEND _import_args -I${_d})
  endforeach()
  set(_generated)
  foreach(_proto IN LISTS ARG_PROTOS)
    get_filename_component(_abs ${_proto} ABSOLUTE)
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/src ${_abs})
    string(REGEX REPLACE "\\.proto$" "" _stem ${_rel})
    set(_cc ${_outdir}/${_stem}.pb.cc)
    set(_h ${_outdir}/${_stem}.pb.h)
    add_custom_command(
      OUTPUT ${_cc} ${_h}
      COMMAND protobuf::protoc ${_import_args} --cpp_out=${_outdir} ${_abs}
      DEPENDS ${_abs} protobuf::protoc
      COMMENT "protoc ${_rel}"
      VERBATIM)
    list(APPEND _generated ${_cc} ${_h})
  endforeach()
  add_library(${TARGET}_objects OBJECT ${_generated})
  target_include_directories(${TARGET}_objects PUBLIC ${_outdir})
  target_link_libraries(${TARGET}_objects PUBLIC protobuf::libprotobuf ${ARG_DEPS})
  # Generated code is not ours to warn about.
  target_compile_options(${TARGET}_objects PRIVATE -w)
  add_library(${TARGET} INTERFACE)
  target_link_libraries(${TARGET} INTERFACE ${TARGET}_objects $<TARGET_OBJECTS:${TARGET}_objects>)
endfunction()

# orvan_test(<area> [APP core|gui|widgets] [GUI] [DEPS targets...] [LABELS ...])
# One test executable per area, tests_<area>, from every source below the
# current folder. GUI tests run under xvfb-run; the rest use the offscreen
# platform.
function(orvan_test AREA)
  cmake_parse_arguments(ARG "GUI" "APP" "DEPS;LABELS;SOURCES;EXCLUDE" ${ARGN})
  if(NOT ARG_APP)
    set(ARG_APP core)
  endif()
  _orvan_collect_sources(_src ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${_ex}")
  endforeach()
  set(_target tests_${AREA})
  add_executable(${_target} ${_src} ${ARG_SOURCES})
  target_link_libraries(${_target} PRIVATE orvan_testmain_${ARG_APP} ${ARG_DEPS} orvan_warnings)
  target_compile_definitions(${_target} PRIVATE
    ORVAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ORVAN_BINARY_DIR="${CMAKE_BINARY_DIR}"
    ORVAN_PYTHON3="${ORVAN_PYTHON3}")
  target_precompile_headers(${_target} PRIVATE ${ORVAN_TEST_PCH_HEADER})
  set(_labels ${ARG_LABELS})
  if(ARG_GUI)
    list(APPEND _labels gui)
    add_test(NAME ${AREA} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${_target}>)
    set_tests_properties(${AREA} PROPERTIES ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;QT_QUICK_BACKEND=")
  else()
    add_test(NAME ${AREA} COMMAND ${_target})
    set_tests_properties(${AREA} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${AREA} PROPERTIES LABELS "${_labels}" TIMEOUT 900
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  orvan_sanitizer_test_environment(${AREA})
endfunction()

# orvan_benchmark(<name> SOURCES files... [DEPS targets...])
# Google Benchmark executable bench_<name>; run by tools/run-benchmarks.sh.
function(orvan_benchmark NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ORVAN_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(bench_${NAME} ${ARG_SOURCES})
  target_link_libraries(bench_${NAME} PRIVATE benchmark::benchmark ${ARG_DEPS} orvan_warnings)
  target_compile_definitions(bench_${NAME} PRIVATE ORVAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY ORVAN_BENCHMARKS bench_${NAME})
endfunction()

# orvan_fuzz_target(<name> SOURCES files... [DEPS targets...] CORPUS dir)
# With ORVAN_FUZZ the target is a libFuzzer binary for long runs
# (tools/run-fuzzers.sh). Otherwise it is linked with a small driver that
# replays the committed seed corpus, and that replay is a test.
function(orvan_fuzz_target NAME)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  set(_target fuzz_${NAME})
  if(ORVAN_FUZZ)
    add_executable(${_target} ${ARG_SOURCES})
    target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${_target} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/common/fuzzreplaymain.cpp)
    add_test(NAME fuzzcorpus_${NAME} COMMAND ${_target} ${ARG_CORPUS})
    set_tests_properties(fuzzcorpus_${NAME} PROPERTIES
      LABELS fuzzcorpus ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    orvan_sanitizer_test_environment(fuzzcorpus_${NAME})
  endif()
  target_link_libraries(${_target} PRIVATE ${ARG_DEPS} orvan_warnings)
  set_property(GLOBAL APPEND PROPERTY ORVAN_FUZZ_TARGETS "${_target}|${ARG_CORPUS}")
endfunction()
