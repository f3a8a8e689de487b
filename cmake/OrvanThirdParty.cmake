# Imported targets for the Debian packages that ship no CMake config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(LIBLZMA REQUIRED IMPORTED_TARGET liblzma)
find_package(ZLIB REQUIRED)
find_package(Boost 1.74 REQUIRED)

add_library(orvan_cryptopp INTERFACE)
target_link_libraries(orvan_cryptopp INTERFACE PkgConfig::CRYPTOPP)
add_library(orvan::cryptopp ALIAS orvan_cryptopp)

add_library(orvan_lzma INTERFACE)
target_link_libraries(orvan_lzma INTERFACE PkgConfig::LIBLZMA)
add_library(orvan::lzma ALIAS orvan_lzma)

# SFML Audio (over OpenAL Soft) plays and decodes the sounds.
pkg_check_modules(SFML_AUDIO REQUIRED IMPORTED_TARGET sfml-audio)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
add_library(orvan_sfml_audio INTERFACE)
target_link_libraries(orvan_sfml_audio INTERFACE PkgConfig::SFML_AUDIO PkgConfig::OPENAL)
add_library(orvan::sfml_audio ALIAS orvan_sfml_audio)

# easylogging++ ships as one source file to compile into the program.
add_library(orvan_easyloggingpp STATIC /usr/include/easylogging++.cc)
target_compile_definitions(orvan_easyloggingpp PUBLIC
  ELPP_THREAD_SAFE ELPP_NO_DEFAULT_LOG_FILE ELPP_DISABLE_DEFAULT_CRASH_HANDLING
  ELPP_NO_CHECK_MACROS)
# The library's storage is created by its own source file, so no program has
# to remember INITIALIZE_EASYLOGGINGPP.
target_compile_definitions(orvan_easyloggingpp PRIVATE AUTO_INITIALIZE_EASYLOGGINGPP)
target_compile_options(orvan_easyloggingpp PRIVATE -w)
target_link_libraries(orvan_easyloggingpp PUBLIC Threads::Threads)
add_library(orvan::easyloggingpp ALIAS orvan_easyloggingpp)

# Minizip builds and reads the settings backup archives in memory.
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
