# The layering check: in every build, cmake/check_layers.py reads the
# includes of every file under src/ against the order in cmake/layers.txt and
# fails the build on an include of a higher area. It runs before any area
# library compiles (they wait for the shared precompiled header, which waits
# for the check), and again whenever a source or the order changes.

file(GLOB_RECURSE _orvan_layer_inputs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.hpp ${CMAKE_SOURCE_DIR}/src/*.cpp
  ${CMAKE_SOURCE_DIR}/src/*.c ${CMAKE_SOURCE_DIR}/src/*.in)
set(_orvan_layer_stamp ${CMAKE_BINARY_DIR}/layering.stamp)
add_custom_command(
  OUTPUT ${_orvan_layer_stamp}
  COMMAND ${ORVAN_PYTHON3} ${CMAKE_SOURCE_DIR}/cmake/check_layers.py
          --layers ${CMAKE_SOURCE_DIR}/cmake/layers.txt
          --src ${CMAKE_SOURCE_DIR}/src
          --stamp ${_orvan_layer_stamp}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/check_layers.py ${CMAKE_SOURCE_DIR}/cmake/layers.txt
          ${_orvan_layer_inputs}
  COMMENT "Checking includes against the layer order in cmake/layers.txt"
  VERBATIM)
add_custom_target(orvan_layering ALL DEPENDS ${_orvan_layer_stamp})
add_dependencies(orvan_pch_library orvan_layering)
add_dependencies(orvan_pch_test orvan_layering)
