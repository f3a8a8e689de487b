# Ninja runs a target's moc step again only when a file that the step read
# last time changes: the sources it scanned and the list files of the
# target's folder. A header added since, which the source globs pick up when
# CMake runs again, changes neither, so it stayed without its moc output.
# So each globbed target writes its source list into a small list file of its
# folder, rewritten only when the list changes, and includes it: the moc step
# then sees a changed input and runs again, for any build, by script or by
# hand.

# _orvan_autogen_follow_sources(<target> <sources...>)
function(_orvan_autogen_follow_sources TARGET)
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${TARGET}_sources.cmake)
  list(SORT ARGN)
  string(REPLACE ";" "\n#   " _list "${ARGN}")
  set(_content "# Sources of ${TARGET}; a change here re-runs its moc step.\n#   ${_list}\n")
  set(_old "")
  if(EXISTS ${_file})
    file(READ ${_file} _old)
  endif()
  if(NOT _old STREQUAL _content)
    file(WRITE ${_file} "${_content}")
  endif()
  include(${_file})
endfunction()
