# Code that follows from messagekinds.table and the protocol schema, generated
# into the build tree: the protocol message queue's typed signals and send
# slots, the server translator's opcode dispatch and kind names, and the client
# translator's order of request bodies, and the session's routing rows from
# the queue's typed signals to their handlers' slots. The queue header is a
# source of orvan_protocol so that AUTOMOC sees it.

set(_mq_dir ${CMAKE_CURRENT_SOURCE_DIR}/messagequeue)
set(_mq_out ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(_mq_header ${_mq_out}/protocol/messagequeue/protocolmessagequeue.h)
set(_mq_source ${_mq_out}/protocol/messagequeue/protocolmessagequeue_generated.cpp)
# The queue's source comes in pieces that compile in parallel, each with its
# share of the message classes; one source with all of them was the slowest
# unit of the build. They stay out of unity batches for the same reason.
set(_mq_source_pieces 4)
set(_mq_pieces)
math(EXPR _mq_last "${_mq_source_pieces} - 1")
foreach(_i RANGE ${_mq_last})
  list(APPEND _mq_pieces ${_mq_out}/protocol/messagequeue/protocolmessagequeue_generated_${_i}.cpp)
endforeach()
set(_mq_server_dispatch ${_mq_out}/protocol/servertranslator/servermessagedispatch_generated.cpp)
set(_mq_request_dispatch ${_mq_out}/protocol/clienttranslator/requestbodydispatch_generated.cpp)
set(_mq_body_reader_header ${CMAKE_CURRENT_SOURCE_DIR}/servertranslator/servermessagebodyreader.h)
set(_mq_request_bodies_header ${CMAKE_CURRENT_SOURCE_DIR}/clienttranslator/requestbodies.h)
file(GLOB _mq_protos CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/protobuf/protocol/*.proto)
set(_mq_routes_header ${_mq_out}/protocol/messagequeue/protocolmessageroutes.h)
# The routes and requests are checked against the handler headers the table
# names and against every header that declares a handler (a protocol message
# handler's slots, or any handler's request signals).
file(STRINGS ${_mq_dir}/messagekinds.table _mq_handler_lines REGEX "^handler ")
set(_mq_handler_headers)
foreach(_line IN LISTS _mq_handler_lines)
  string(REGEX REPLACE "^handler +[^ ]+ +[^ ]+ +([^ ]+).*$" "\\1" _header "${_line}")
  list(APPEND _mq_handler_headers ${CMAKE_SOURCE_DIR}/src/${_header})
endforeach()
file(GLOB_RECURSE _mq_handler_named_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*handler*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_mq_dir}/messagekinds.table)

add_custom_command(
  OUTPUT ${_mq_header} ${_mq_source} ${_mq_pieces} ${_mq_server_dispatch} ${_mq_request_dispatch}
         ${_mq_routes_header}
  COMMAND ${ORVAN_PYTHON3} ${_mq_dir}/generate_messagequeue.py
          --table ${_mq_dir}/messagekinds.table
          --proto-dir ${CMAKE_SOURCE_DIR}/src/protobuf/protocol
          --body-reader-header ${_mq_body_reader_header}
          --request-bodies-header ${_mq_request_bodies_header}
          --header-template ${_mq_dir}/protocolmessagequeue.h.in
          --header ${_mq_header}
          --header-include protocol/messagequeue/protocolmessagequeue.h
          --source ${_mq_source}
          --source-pieces ${_mq_source_pieces}
          --server-dispatch ${_mq_server_dispatch}
          --request-dispatch ${_mq_request_dispatch}
          --routes-header ${_mq_routes_header}
          --source-root ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${_mq_dir}/generate_messagequeue.py ${_mq_dir}/messagekinds.table
          ${_mq_dir}/protocolmessagequeue.h.in ${_mq_protos}
          ${_mq_body_reader_header} ${_mq_request_bodies_header}
          ${_mq_handler_headers} ${_mq_handler_named_headers}
  COMMENT "Generating the protocol message queue, the server dispatch and the request body order"
  VERBATIM)

target_sources(orvan_protocol PRIVATE ${_mq_header} ${_mq_routes_header} ${_mq_source} ${_mq_pieces} ${_mq_server_dispatch} ${_mq_request_dispatch})
set_source_files_properties(${_mq_source} ${_mq_pieces} ${_mq_server_dispatch} ${_mq_request_dispatch}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
target_include_directories(orvan_protocol PUBLIC ${_mq_out})
set_target_properties(orvan_protocol PROPERTIES AUTOMOC ON)
