# Fails unless readelf -d lists libcbtlib.so among the program's needed libraries: the service
# binds the tracker when it loads, and does not start without it.
execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(NOT out MATCHES "\\(NEEDED\\)[^\n]*\\[libcbtlib\\.so\\]")
  message(FATAL_ERROR "libcbtlib.so is not needed by ${PROGRAM}:\n${out}")
endif()
message(STATUS "needed: libcbtlib.so")
