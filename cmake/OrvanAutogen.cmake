# Ninja runs a target's moc step again only when a file it scanned last time
# changes, so a header added since (picked up by the source globs when CMake
# runs again) stayed without its moc output. Here every target whose moc
# step CMake drives gets one more input: a file of the settings that moc
# depends on (sources, include folders, definitions), written at generation
# only when they changed. A changed setting then re-runs the moc step, for
# any build, by script or by hand.

function(_orvan_autogen_collect_targets DIR OUT)
  get_property(_targets DIRECTORY ${DIR} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${DIR} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _orvan_autogen_collect_targets(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${OUT} ${_targets} PARENT_SCOPE)
endfunction()

# Call once, after every target is defined.
function(orvan_autogen_follows_settings)
  _orvan_autogen_collect_targets(${CMAKE_SOURCE_DIR} _targets)
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(_moc ${_t} AUTOMOC)
    get_target_property(_uic ${_t} AUTOUIC)
    if(NOT _moc AND NOT _uic)
      continue()
    endif()
    get_target_property(_bindir ${_t} BINARY_DIR)
    set(_settings ${_bindir}/CMakeFiles/${_t}_autogen_settings.txt)
    file(GENERATE OUTPUT ${_settings} CONTENT
"sources:
$<JOIN:$<TARGET_PROPERTY:${_t},SOURCES>,\n>
include directories:
$<JOIN:$<TARGET_PROPERTY:${_t},INCLUDE_DIRECTORIES>,\n>
definitions:
$<JOIN:$<TARGET_PROPERTY:${_t},COMPILE_DEFINITIONS>,\n>
")
    set_property(TARGET ${_t} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${_settings})
  endforeach()
endfunction()
