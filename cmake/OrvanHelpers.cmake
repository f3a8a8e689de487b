# Functions that give every area library, test, benchmark and fuzz target the
# same shape. An area owns its folder: its sources are collected from it, so
# adding a file never means editing a shared list.

set(ORVAN_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch/orvan_pch.h)
set(ORVAN_TEST_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch/orvan_test_pch.h)

# Precompiled headers are built once per flag set and reused by every target
# of that set (REUSE_FROM). A compiler takes a precompiled header only when
# the definitions it was built with are all given again, alike, and the
# position-independence flag matches (GCC silently falls back to the text
# and, with -Winvalid-pch, which CMake passes, says why; clang fails). So
# everything that every area library or every test shares sits on one
# interface target that the header's owner links too: compile definitions
# for all product code go on orvan_library_options, never onto one library.
add_library(orvan_library_options INTERFACE)
target_link_libraries(orvan_library_options INTERFACE Qt5::Core orvan_warnings)
# Product code converts between 8-bit text and QString or QUrl only explicitly.
target_compile_definitions(orvan_library_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)

add_library(orvan_test_options INTERFACE)
target_link_libraries(orvan_test_options INTERFACE
  GTest::gmock GTest::gtest Qt5::Core Qt5::Test Threads::Threads orvan_warnings)

# The owner of the area libraries' header: a static library like them.
add_library(orvan_pch_library STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/pchowner.cpp)
target_link_libraries(orvan_pch_library PRIVATE orvan_library_options)
target_precompile_headers(orvan_pch_library PRIVATE ${ORVAN_PCH_HEADER})
set_target_properties(orvan_pch_library PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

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

# GUI tests run under an X server of their own, whose number the server picks
# itself: xvfb-run -a guesses it, and tests started together guess alike.
set(ORVAN_XVFB_RUN ${ORVAN_PYTHON3} -B ${CMAKE_SOURCE_DIR}/tools/run-in-xvfb.py --screen 1280x1024x24 --)

# With the sanitizers on, LeakSanitizer skips the leaks at exit that belong to
# third-party libraries (listed in the file, frame by frame).
set(ORVAN_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tools/sanitizers/lsan.supp)
set(ORVAN_UBSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tools/sanitizers/ubsan.supp)

# Mesa's software OpenGL driver keeps two blocks of its own in its static data
# for the process's lifetime and is unloaded at exit before LeakSanitizer
# looks, which then reports them; their recorded stacks hold no frame a
# suppression could name (the driver is built without frame pointers: the
# frame after calloc is garbage). In the sanitizer build, executables that
# may draw with OpenGL name the driver among the libraries they need, so it
# stays loaded and its data is seen; processes they start are not affected.
# The driver is needed under its library name, which names no file in its
# folder: a link of that name in the build folder finds it at start-up, and
# Mesa's later load of the driver's own file gets the same, loaded library.
if(ORVAN_SANITIZE)
  find_file(ORVAN_SOFTWARE_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
  if(ORVAN_SOFTWARE_GL_DRIVER AND CMAKE_OBJDUMP)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${ORVAN_SOFTWARE_GL_DRIVER} OUTPUT_VARIABLE _orvan_driver_headers)
    # Without a library name the executable needs the driver's own path.
    if(_orvan_driver_headers MATCHES "SONAME +([^ \n]+)")
      set(ORVAN_SOFTWARE_GL_DRIVER_DIR ${CMAKE_BINARY_DIR}/sanitizer-gl-driver)
      file(MAKE_DIRECTORY ${ORVAN_SOFTWARE_GL_DRIVER_DIR})
      file(CREATE_LINK ${ORVAN_SOFTWARE_GL_DRIVER} ${ORVAN_SOFTWARE_GL_DRIVER_DIR}/${CMAKE_MATCH_1} SYMBOLIC)
    endif()
  endif()
endif()
function(orvan_keep_gl_driver_loaded TARGET)
  if(ORVAN_SANITIZE AND ORVAN_SOFTWARE_GL_DRIVER)
    target_link_options(${TARGET} PRIVATE "LINKER:--push-state,--no-as-needed" ${ORVAN_SOFTWARE_GL_DRIVER}
      "LINKER:--pop-state")
    if(ORVAN_SOFTWARE_GL_DRIVER_DIR)
      set_property(TARGET ${TARGET} APPEND PROPERTY BUILD_RPATH ${ORVAN_SOFTWARE_GL_DRIVER_DIR})
    endif()
  endif()
endfunction()

# Gives the sanitizer build's tests the suppressions; nothing otherwise.
function(orvan_sanitizer_test_environment TEST)
  if(ORVAN_SANITIZE)
    set_property(TEST ${TEST} APPEND PROPERTY ENVIRONMENT "LSAN_OPTIONS=suppressions=${ORVAN_LSAN_SUPPRESSIONS}"
                 "UBSAN_OPTIONS=suppressions=${ORVAN_UBSAN_SUPPRESSIONS}:print_stacktrace=1")
  endif()
endfunction()

# Tests that run the web engine: at exit the leak checker met a dynamic
# thread-local storage range that is none (its tracer crashed on reading it),
# so it leaves that storage alone there.
function(orvan_sanitizer_web_engine_environment TEST)
  if(ORVAN_SANITIZE)
    set_property(TEST ${TEST} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=intercept_tls_get_addr=0")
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
endif()
# Sources generated into the build folder (moc, rcc, the QML cache) get a
# configuration without naming rules, for the build-time check and for
# tools/naming/run_naming_check.py.
file(WRITE ${CMAKE_BINARY_DIR}/.clang-tidy
     "Checks: '-*,readability-identifier-naming'\nInheritParentConfig: false\n")

# What product code (area libraries and the client executable, not tests)
# shares: the options of orvan_library_options, and the naming check when it
# is on.
function(orvan_product_code PRODUCT_TARGET)
  target_link_libraries(${PRODUCT_TARGET} PRIVATE orvan_library_options)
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
  _orvan_autogen_follow_sources(orvan_${AREA} ${_src})
  add_library(orvan::${AREA} ALIAS orvan_${AREA})
  target_include_directories(orvan_${AREA} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(orvan_${AREA} PUBLIC Qt5::Core ${ARG_DEPS})
  orvan_product_code(orvan_${AREA})
  # clang cannot read GCC's precompiled headers, so a checked build goes
  # without them.
  if(NOT ARG_NO_PCH AND NOT ORVAN_TIDY)
    target_precompile_headers(orvan_${AREA} REUSE_FROM orvan_pch_library)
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
  # The full runtime's generated sources each define the same file-static
  # tables (schemas, default instances), so only lite schemas share a unity
  # batch.
  foreach(_proto IN LISTS ARG_PROTOS)
    file(STRINGS ${_proto} _lite REGEX "optimize_for *= *LITE_RUNTIME")
    if(NOT _lite)
      set_target_properties(${TARGET}_objects PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
  add_library(${TARGET} INTERFACE)
  target_link_libraries(${TARGET} INTERFACE ${TARGET}_objects $<TARGET_OBJECTS:${TARGET}_objects>)
endfunction()

# orvan_qml_resources(<target> <qrc file> [DEPS targets...])
# Compiles the QML files of one resource file ahead of time (qmlcachegen),
# once, into <target>, which the client and every test that loads them link.
# Like the protobuf objects, the compiled units and the rest of the resource
# go straight onto every final link line as objects: their loader registers
# them from a static constructor, which a static archive would drop.
function(orvan_qml_resources TARGET QRC)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  qtquick_compiler_add_resources(_generated ${QRC})
  add_library(${TARGET}_objects OBJECT ${_generated})
  # Generated from the QML alone: nothing to moc, no project header to share.
  set_target_properties(${TARGET}_objects PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${TARGET}_objects PRIVATE Qt5::Core Qt5::Qml)
  add_library(${TARGET} INTERFACE)
  target_link_libraries(${TARGET} INTERFACE ${TARGET}_objects $<TARGET_OBJECTS:${TARGET}_objects> Qt5::Qml ${ARG_DEPS})
endfunction()

# Paths the tests reach, alike for every test so that they share one
# precompiled header.
target_compile_definitions(orvan_test_options INTERFACE
  ORVAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  ORVAN_BINARY_DIR="${CMAKE_BINARY_DIR}"
  ORVAN_PYTHON3="${ORVAN_PYTHON3}")

# The owner of the test executables' header: an executable like them, so
# that it is compiled position-independent the same way.
add_executable(orvan_pch_test ${CMAKE_SOURCE_DIR}/cmake/pch/pchowner_main.cpp)
target_link_libraries(orvan_pch_test PRIVATE orvan_test_options)
target_precompile_headers(orvan_pch_test PRIVATE ${ORVAN_TEST_PCH_HEADER})
set_target_properties(orvan_pch_test PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

# clang writes the time of each header into its precompiled header and refuses
# the header once the time differs: a header restored by the compiler cache,
# or one built before its folder was made again, would fail every unit that
# uses it. Without the times it checks the headers' sizes alone; the build
# itself remakes the header whenever one of them changes.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  foreach(_owner orvan_pch_library orvan_pch_test)
    target_compile_options(${_owner} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endforeach()
endif()

# Test sources differ widely in what they cost to compile: a file of many
# cases generates several times the code of a small one, while the headers
# they share come mostly from the precompiled header. Batches of a fixed
# count of files therefore put up to eight heavy files into one unit (over
# half a minute on one core). A test's batches are filled by size instead:
# sources in their order until ORVAN_TEST_UNITY_BATCH_BYTES of source, and
# never more files than ORVAN_UNITY_BATCH_SIZE; a larger file stands alone.
set(ORVAN_TEST_UNITY_BATCH_BYTES 80000 CACHE STRING
  "Bytes of test source per batch of a test's unity build")
# orvan_test marks its target; orvan_unity_exclusions() fills the batches
# once every source is known (some are added after orvan_test) and after the
# excluded ones are set apart, with the sources that go into batches.
function(_orvan_unity_batches_by_size TARGET)
  set_target_properties(${TARGET} PROPERTIES UNITY_BUILD_MODE GROUP)
  set(_batch 0)
  set(_bytes 0)
  set(_count 0)
  foreach(_s IN LISTS ARGN)
    if(NOT _s MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_filename_component(_abs ${_s} ABSOLUTE)
    # A source generated while building counts as small.
    set(_size 0)
    if(EXISTS ${_abs})
      file(SIZE ${_abs} _size)
    endif()
    math(EXPR _after "${_bytes} + ${_size}")
    if(_count GREATER 0 AND (_after GREATER ORVAN_TEST_UNITY_BATCH_BYTES
                             OR NOT _count LESS ORVAN_UNITY_BATCH_SIZE))
      math(EXPR _batch "${_batch} + 1")
      set(_bytes ${_size})
      set(_count 1)
    else()
      set(_bytes ${_after})
      math(EXPR _count "${_count} + 1")
    endif()
    set_source_files_properties(${_abs} TARGET_DIRECTORY ${TARGET} PROPERTIES UNITY_GROUP ${TARGET}_${_batch})
  endforeach()
endfunction()

# orvan_test(<area> [APP core|gui|widgets|own] [GUI] [DIR dirs...] [DEPS targets...]
#            [LABELS ...] [SOURCES ...] [EXCLUDE regex...] [TIMEOUT seconds]
#            [SHARDS n] [COST weight])
# One test executable per area, tests_<area>, from every source below the
# folders DIR names (default: the current folder). APP names the Qt application object the
# shared test main creates; "own" means the sources bring their own main.
# GUI tests run under an X server of their own (ORVAN_XVFB_RUN); the rest use the offscreen platform.
# SHARDS n runs the executable as n tests, <area>_1 ... <area>_n, each with
# every n-th of its cases (GoogleTest's sharding), so that `ctest -j` runs a
# long executable's cases side by side; together they run every case once.
# COST makes ctest start the test (each shard) early when it has no timings
# of earlier runs yet, as on a fresh clone: a long test started last keeps
# the other cores idle at the end of the run.
function(orvan_test AREA)
  cmake_parse_arguments(ARG "GUI" "APP;TIMEOUT;SHARDS;COST" "DIR;DEPS;LABELS;SOURCES;EXCLUDE" ${ARGN})
  if(NOT ARG_APP)
    set(ARG_APP core)
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  set(_src)
  foreach(_dir IN LISTS ARG_DIR)
    _orvan_collect_sources(_dir_src ${_dir})
    list(APPEND _src ${_dir_src})
  endforeach()
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _src EXCLUDE REGEX "${_ex}")
  endforeach()
  set(_target tests_${AREA})
  add_executable(${_target} ${_src} ${ARG_SOURCES})
  _orvan_autogen_follow_sources(${_target} ${_src})
  set_target_properties(${_target} PROPERTIES ORVAN_UNITY_BATCHES_BY_SIZE ON)
  if(ARG_APP STREQUAL "own")
    set(_main orvan_testsupport)
  else()
    set(_main orvan_testmain_${ARG_APP})
  endif()
  target_link_libraries(${_target} PRIVATE ${_main} ${ARG_DEPS} orvan_test_options)
  target_precompile_headers(${_target} REUSE_FROM orvan_pch_test)
  set(_labels ${ARG_LABELS})
  if(ARG_GUI)
    list(APPEND _labels gui)
    set(_command ${ORVAN_XVFB_RUN} $<TARGET_FILE:${_target}>)
    set(_environment "LIBGL_ALWAYS_SOFTWARE=1;QT_QUICK_BACKEND=")
    orvan_keep_gl_driver_loaded(${_target})
  else()
    set(_command ${_target})
    set(_environment "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
    set(_tests)
    foreach(_i RANGE 1 ${ARG_SHARDS})
      math(EXPR _index "${_i} - 1")
      add_test(NAME ${AREA}_${_i} COMMAND ${_command})
      set_tests_properties(${AREA}_${_i} PROPERTIES ENVIRONMENT
        "${_environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${_index}")
      list(APPEND _tests ${AREA}_${_i})
    endforeach()
  else()
    add_test(NAME ${AREA} COMMAND ${_command})
    set_tests_properties(${AREA} PROPERTIES ENVIRONMENT "${_environment}")
    set(_tests ${AREA})
  endif()
  foreach(_test IN LISTS _tests)
    set_tests_properties(${_test} PROPERTIES LABELS "${_labels}" TIMEOUT ${ARG_TIMEOUT}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_COST)
      set_tests_properties(${_test} PROPERTIES COST ${ARG_COST})
    endif()
    orvan_sanitizer_test_environment(${_test})
  endforeach()
endfunction()

# orvan_page_test_environment(<target>)
# What the tests of the game window's areas share: those areas' libraries,
# the client's compiled QML, the shared fixtures of tests/support (the dialog
# fixture among them, compiled once), the client's English texts, its painted
# pictures and their manifest, and the generated small set.
function(orvan_page_test_environment TARGET)
  target_link_libraries(${TARGET} PRIVATE orvan_dialogtestsupport orvan_renderingtestsupport
    orvan_instancetestsupport orvan::gamewindow orvan::sidebarpanels orvan::sidebarwidgets orvan::optionsui
    orvan::authenticationui orvan::chatui orvan::containerui orvan::dialogs orvan::hotkeysui orvan::minimapui
    orvan::cyclopediaui orvan::newsui orvan::imbuingui orvan::dailyrewardui orvan::marketui orvan::storeui
    orvan::tradeui orvan::analysersui orvan::questlogui orvan::exivaoptionsui orvan::outfitsui orvan::friendsui
    orvan::teamfinderui orvan::highscoresui orvan::preyui orvan::characterinfoui orvan::bosstiaryui
    orvan::gamewindowbase orvan::qmlregistration orvan::gamesession orvan::protocol orvan::protobuf_protocol
    orvan_qml_resources Qt5::Quick Qt5::Qml)
  target_include_directories(${TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/support
    ${CMAKE_SOURCE_DIR}/tests/gamesession ${CMAKE_SOURCE_DIR}/tests/authentication ${CMAKE_SOURCE_DIR}/tests/endtoend)
  add_dependencies(${TARGET} orvan_translations orvan_graphics_resources orvan_assets_small)
  target_compile_definitions(${TARGET} PRIVATE ORVAN_TRANSLATION_FILE="${ORVAN_TRANSLATION_FILE}"
    ORVAN_GRAPHICS_RESOURCES_FILE="${ORVAN_GRAPHICS_RESOURCES_FILE}"
    ORVAN_GRAPHICS_MANIFEST_FILE="${ORVAN_GRAPHICS_MANIFEST_FILE}" ORVAN_ASSETS_SMALL_DIR="${ORVAN_ASSETS_SMALL_DIR}")
endfunction()

# orvan_page_test(<name> AREAS areas... [SOURCES ...] [SHARDS n] [COST weight])
# The page tests of several game-window areas as one executable, tests_<name>,
# from the folders tests/<area> of the areas named. Every such executable
# links Qt Quick, the client's compiled QML and nearly every area library:
# its link is among the longest steps of a test build, so areas share one
# where their own would add a link and little else.
function(orvan_page_test NAME)
  cmake_parse_arguments(ARG "" "SHARDS;COST" "AREAS;SOURCES" ${ARGN})
  set(_dirs)
  foreach(_area IN LISTS ARG_AREAS)
    list(APPEND _dirs ${CMAKE_SOURCE_DIR}/tests/${_area})
  endforeach()
  set(_options)
  if(ARG_SHARDS)
    list(APPEND _options SHARDS ${ARG_SHARDS})
  endif()
  if(ARG_COST)
    list(APPEND _options COST ${ARG_COST})
  endif()
  orvan_test(${NAME} APP gui GUI DIR ${_dirs} ${_options} SOURCES ${ARG_SOURCES})
  orvan_page_test_environment(tests_${NAME})
endfunction()

# orvan_place_client_files(<target> [ASSETS] [GRAPHICS] [TRANSLATIONS])
# Places what a client executable loads from its folders: the small asset set
# in its base folder (the parent of its executable's folder), the graphics
# resources and the English texts beside it. The placing depends on those
# files, so an incremental build refreshes them whenever they change, not only
# when the executable relinks. Call it after the target's output folder is set.
# Targets that share a folder share its placing: the first one names what the
# folder gets, and a later one may ask for no more.
function(orvan_place_client_files TARGET)
  cmake_parse_arguments(ARG "ASSETS;GRAPHICS;TRANSLATIONS" "" "" ${ARGN})
  get_target_property(_bin ${TARGET} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT _bin)
    set(_bin ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  # Two placings into one folder would copy the same files at once, and a
  # copy that meets another's half-written file fails: one folder, one
  # placing, which later targets of that folder wait for.
  string(MAKE_C_IDENTIFIER "${_bin}" _folder_key)
  get_property(_placed GLOBAL PROPERTY ORVAN_CLIENT_FILES_${_folder_key})
  if(_placed)
    list(GET _placed 0 _placer)
    list(SUBLIST _placed 1 -1 _placed_kinds)
    foreach(_kind ASSETS GRAPHICS TRANSLATIONS)
      if(ARG_${_kind} AND NOT _kind IN_LIST _placed_kinds)
        message(FATAL_ERROR "orvan_place_client_files(${TARGET}): ${_bin} is placed by ${_placer} without ${_kind}")
      endif()
    endforeach()
    add_dependencies(${TARGET} ${_placer}_client_files)
    return()
  endif()
  set(_kinds ${TARGET})
  foreach(_kind ASSETS GRAPHICS TRANSLATIONS)
    if(ARG_${_kind})
      list(APPEND _kinds ${_kind})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY ORVAN_CLIENT_FILES_${_folder_key} "${_kinds}")
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}-client-files.stamp)
  set(_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${_bin})
  set(_depends "")
  set(_targets "")
  if(ARG_ASSETS)
    get_filename_component(_base ${_bin} DIRECTORY)
    list(APPEND _commands COMMAND ${CMAKE_COMMAND} -E env ORVAN_PYTHON3=${ORVAN_PYTHON3}
      bash ${CMAKE_SOURCE_DIR}/tools/place-assets.sh ${_base} ${ORVAN_ASSETS_SMALL_DIR})
    list(APPEND _depends ${ORVAN_ASSETS_SMALL_DIR}/assets.json ${CMAKE_SOURCE_DIR}/tools/place-assets.sh)
    list(APPEND _targets orvan_assets_small)
  endif()
  if(ARG_GRAPHICS)
    list(APPEND _commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORVAN_GRAPHICS_RESOURCES_FILE} ${_bin}/)
    list(APPEND _depends ${ORVAN_GRAPHICS_RESOURCES_FILE})
    list(APPEND _targets orvan_graphics_resources)
  endif()
  if(ARG_TRANSLATIONS)
    list(APPEND _commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORVAN_TRANSLATION_FILE} ${_bin}/)
    list(APPEND _depends ${ORVAN_TRANSLATION_FILE})
    list(APPEND _targets orvan_translations)
  endif()
  add_custom_command(OUTPUT ${_stamp}
    ${_commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_depends}
    COMMENT "Placing the files ${TARGET} loads from its folders"
    VERBATIM)
  add_custom_target(${TARGET}_client_files DEPENDS ${_stamp})
  if(_targets)
    add_dependencies(${TARGET}_client_files ${_targets})
  endif()
  add_dependencies(${TARGET} ${TARGET}_client_files)
endfunction()

# orvan_benchmark(<name> SOURCES files... [DEPS targets...] [QT_MAIN | QT_GUI_MAIN])
# Google Benchmark executable bench_<name>; run by tools/run-benchmarks.sh.
# QT_MAIN gives it the shared main that creates the Qt application object;
# QT_GUI_MAIN the same main with a GUI application (offscreen unless a
# platform is set), for benchmarks over Qt Quick items.
function(orvan_benchmark NAME)
  cmake_parse_arguments(ARG "QT_MAIN;QT_GUI_MAIN" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ORVAN_BUILD_BENCHMARKS)
    return()
  endif()
  if(ARG_QT_MAIN OR ARG_QT_GUI_MAIN)
    list(APPEND ARG_SOURCES ${CMAKE_SOURCE_DIR}/bench/common/qtbenchmarkmain.cpp)
    list(APPEND ARG_DEPS Qt5::Core)
  endif()
  if(ARG_QT_GUI_MAIN)
    list(APPEND ARG_DEPS Qt5::Gui)
  endif()
  add_executable(bench_${NAME} ${ARG_SOURCES})
  if(ARG_QT_GUI_MAIN)
    target_compile_definitions(bench_${NAME} PRIVATE ORVAN_BENCH_GUI_APPLICATION)
  endif()
  target_include_directories(bench_${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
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

# orvan_unity_exclusions(): run once, after every target is defined. In a
# unity build these sources compile on their own:
# - those listed in cmake/unity-exclusions.txt, one path from the
#   repository's top per line (# starts a comment): they define a name at
#   file scope that a neighbour in their batch defines too;
# - the resource sources that rcc writes for the QML compiler (qrc_*.cpp),
#   which all define the same file-static tables.
function(orvan_unity_exclusions)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  set(_list_file ${CMAKE_SOURCE_DIR}/cmake/unity-exclusions.txt)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_list_file})
  file(STRINGS ${_list_file} _lines)
  set(_listed)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line)
      if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${_line})
        message(WARNING "cmake/unity-exclusions.txt names ${_line}, which does not exist")
      endif()
      list(APPEND _listed ${CMAKE_SOURCE_DIR}/${_line})
    endif()
  endforeach()
  orvan_compiled_targets(_targets)
  foreach(_t IN LISTS _targets)
    get_target_property(_sources ${_t} SOURCES)
    get_target_property(_source_dir ${_t} SOURCE_DIR)
    set(_skip)
    foreach(_s IN LISTS _sources)
      if(NOT IS_ABSOLUTE "${_s}")
        set(_s ${_source_dir}/${_s})
      endif()
      get_filename_component(_name ${_s} NAME)
      if(_s IN_LIST _listed OR _name MATCHES "^qrc_.*\\.cpp$")
        list(APPEND _skip ${_s})
      endif()
    endforeach()
    if(_skip)
      set_source_files_properties(${_skip} TARGET_DIRECTORY ${_t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    get_target_property(_by_size ${_t} ORVAN_UNITY_BATCHES_BY_SIZE)
    if(_by_size)
      set(_batched)
      foreach(_s IN LISTS _sources)
        if(NOT IS_ABSOLUTE "${_s}")
          set(_s ${_source_dir}/${_s})
        endif()
        get_source_file_property(_skipped ${_s} TARGET_DIRECTORY ${_t} SKIP_UNITY_BUILD_INCLUSION)
        if(NOT _s IN_LIST _skip AND NOT _skipped)
          list(APPEND _batched ${_s})
        endif()
      endforeach()
      _orvan_unity_batches_by_size(${_t} ${_batched})
    endif()
  endforeach()
endfunction()

# orvan_compiled_targets(<out>): every target of the project that compiles
# sources (no interface libraries, no custom targets), folder by folder.
function(orvan_compiled_targets OUT)
  set(_found)
  set(_dirs ${CMAKE_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_sub DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_type ${_t} TYPE)
      if(NOT _type STREQUAL "INTERFACE_LIBRARY" AND NOT _type STREQUAL "UTILITY")
        list(APPEND _found ${_t})
      endif()
    endforeach()
  endwhile()
  set(${OUT} ${_found} PARENT_SCOPE)
endfunction()
