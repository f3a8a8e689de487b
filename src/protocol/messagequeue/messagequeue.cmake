# The typed signals and send slots of the protocol message queue, generated
# from messagekinds.table and the protocol schema into the build tree. The
# header is a source of orvan_protocol so that AUTOMOC sees it.

set(_mq_dir ${CMAKE_CURRENT_SOURCE_DIR}/messagequeue)
set(_mq_out ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(_mq_header ${_mq_out}/protocol/messagequeue/protocolmessagequeue.h)
set(_mq_source ${_mq_out}/protocol/messagequeue/protocolmessagequeue_generated.cpp)
file(GLOB _mq_protos CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/protobuf/protocol/*.proto)

add_custom_command(
  OUTPUT ${_mq_header} ${_mq_source}
  COMMAND ${ORVAN_PYTHON3} ${_mq_dir}/generate_messagequeue.py
          --table ${_mq_dir}/messagekinds.table
          --proto-dir ${CMAKE_SOURCE_DIR}/src/protobuf/protocol
          --header-template ${_mq_dir}/protocolmessagequeue.h.in
          --header ${_mq_header}
          --header-include protocol/messagequeue/protocolmessagequeue.h
          --source ${_mq_source}
  DEPENDS ${_mq_dir}/generate_messagequeue.py ${_mq_dir}/messagekinds.table
          ${_mq_dir}/protocolmessagequeue.h.in ${_mq_protos}
  COMMENT "Generating the protocol message queue's typed signals and send slots"
  VERBATIM)

target_sources(orvan_protocol PRIVATE ${_mq_header} ${_mq_source})
target_include_directories(orvan_protocol PUBLIC ${_mq_out})
set_target_properties(orvan_protocol PROPERTIES AUTOMOC ON)
