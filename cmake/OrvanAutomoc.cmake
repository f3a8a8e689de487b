# moc only where it has work. With CMAKE_AUTOMOC on, every target runs moc
# over its sources and compiles the unit that gathers moc's output, even when
# no source declares a Q_OBJECT class: some sixty targets (most test
# executables, the protobuf objects, the test mains) did that empty work in
# every clean build, two steps each. orvan_automoc_where_needed(), run once
# after every target is defined, turns AUTOMOC off on a target none of whose
# sources (nor the headers beside its .cpp files, which moc reads too) needs
# moc, as cmake/check_automoc.py reads them. A source that cannot be read at
# configure time (generated in the build folder, other than protobuf's)
# keeps moc on.
#
# A source edited later to declare a Q_OBJECT class does not run CMake
# again; the step orvan_automoc_check, which the targets without moc wait
# for, reads their sources whenever one changes, and fails, naming the file,
# after marking the configuration out of date: the next build turns moc on.

function(orvan_automoc_where_needed)
  set(_rescan ${CMAKE_BINARY_DIR}/CMakeFiles/orvan-automoc-rescan)
  if(NOT EXISTS ${_rescan})
    file(WRITE ${_rescan} "")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_rescan})

  # Every moc target with the files moc would read.
  set(_candidates)
  set(_all_files)
  orvan_compiled_targets(_targets)
  foreach(_t IN LISTS _targets)
    get_target_property(_automoc ${_t} AUTOMOC)
    if(NOT _automoc)
      continue()
    endif()
    get_target_property(_sources ${_t} SOURCES)
    get_target_property(_source_dir ${_t} SOURCE_DIR)
    set(_files)
    set(_unknown OFF)
    foreach(_s IN LISTS _sources)
      if(_s MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${_s}")
        set(_s ${_source_dir}/${_s})
      endif()
      if(_s MATCHES "\\.(qrc|ui|json|proto|txt|in)$")
        continue()
      endif()
      string(FIND "${_s}" "${CMAKE_BINARY_DIR}/" _in_build)
      if(_in_build EQUAL 0 OR NOT EXISTS ${_s})
        # Generated: protobuf's never needs moc; anything else might.
        if(NOT _s MATCHES "\\.pb\\.(cc|h)$")
          set(_unknown ON)
        endif()
        continue()
      endif()
      list(APPEND _files ${_s})
      if(_s MATCHES "\\.(cpp|cc|cxx|c)$")
        get_filename_component(_d ${_s} DIRECTORY)
        get_filename_component(_n ${_s} NAME_WE)
        foreach(_h ${_d}/${_n}.h ${_d}/${_n}.hpp ${_d}/${_n}_p.h ${_d}/private/${_n}_p.h)
          if(EXISTS ${_h})
            list(APPEND _files ${_h})
          endif()
        endforeach()
      endif()
    endforeach()
    if(NOT _unknown)
      list(REMOVE_DUPLICATES _files)
      set_property(GLOBAL PROPERTY _ORVAN_AUTOMOC_FILES_${_t} "${_files}")
      list(APPEND _candidates ${_t})
      list(APPEND _all_files ${_files})
    endif()
  endforeach()

  list(REMOVE_DUPLICATES _all_files)
  set(_list ${CMAKE_BINARY_DIR}/CMakeFiles/orvan-automoc-candidates.txt)
  string(REPLACE ";" "\n" _lines "${_all_files}")
  file(WRITE ${_list} "${_lines}\n")
  execute_process(
    COMMAND ${ORVAN_PYTHON3} ${CMAKE_SOURCE_DIR}/cmake/check_automoc.py --list ${_list} --scan
    OUTPUT_VARIABLE _needing RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "cmake/check_automoc.py failed (${_result})")
  endif()
  string(REGEX REPLACE "\n$" "" _needing "${_needing}")
  string(REPLACE "\n" ";" _needing "${_needing}")

  set(_without)
  set(_watched)
  foreach(_t IN LISTS _candidates)
    get_property(_files GLOBAL PROPERTY _ORVAN_AUTOMOC_FILES_${_t})
    set(_needs OFF)
    foreach(_f IN LISTS _files)
      if(_f IN_LIST _needing)
        set(_needs ON)
        break()
      endif()
    endforeach()
    if(NOT _needs)
      set_target_properties(${_t} PROPERTIES AUTOMOC OFF)
      list(APPEND _without ${_t})
      list(APPEND _watched ${_files})
    endif()
  endforeach()

  list(REMOVE_DUPLICATES _watched)
  set(_watch_list ${CMAKE_BINARY_DIR}/CMakeFiles/orvan-automoc-watched.txt)
  string(REPLACE ";" "\n" _lines "${_watched}")
  file(CONFIGURE OUTPUT ${_watch_list} CONTENT "${_lines}\n")
  set(_stamp ${CMAKE_BINARY_DIR}/CMakeFiles/orvan-automoc-check.stamp)
  add_custom_command(
    OUTPUT ${_stamp}
    COMMAND ${ORVAN_PYTHON3} ${CMAKE_SOURCE_DIR}/cmake/check_automoc.py --list ${_watch_list} --check
            --rescan ${_rescan} --stamp ${_stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/check_automoc.py ${_watch_list} ${_watched}
    COMMENT "Checking that the targets built without moc still need none"
    VERBATIM)
  add_custom_target(orvan_automoc_check DEPENDS ${_stamp})
  foreach(_t IN LISTS _without)
    add_dependencies(${_t} orvan_automoc_check)
  endforeach()
  list(LENGTH _without _count)
  message(STATUS "moc turned off for ${_count} targets that declare no Q_OBJECT class")
endfunction()
