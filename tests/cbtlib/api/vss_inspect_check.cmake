# Runs vss_inspect over the crafted two-snapshot volume: the stores in order, and the changed
# 4 KiB blocks as ranges.
set(dir ${WORK_DIR}/vss_inspect_check)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${FIXTURE} ${dir} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fixture failed")
endif()
set(ENV{PROGRAMDATA} ${dir}/programdata)
execute_process(COMMAND ${TOOL} stores ${dir}/volume.img OUTPUT_VARIABLE stores RESULT_VARIABLE rc)
execute_process(COMMAND ${TOOL} bitmap ${dir}/volume.img
    aaaaaaaa-0000-4000-8000-000000000001 bbbbbbbb-0000-4000-8000-000000000002
  OUTPUT_VARIABLE bitmap RESULT_VARIABLE rc2)
file(REMOVE_RECURSE ${dir})
set(want_stores
  "store 1 sequence 1 id 5a5a5a5a-0000-4000-8000-000000000001 volume-size 8401408 snapshot aaaaaaaa-0000-4000-8000-000000000001 set aaaaaaaa-0000-4000-8000-0000000000a1\nstore 2 sequence 2 id 5a5a5a5a-0000-4000-8000-000000000002")
set(want_bitmap "block-size 4096 bytes 260 changed 16\n40-47\n520-523\n2048-2051\n")
string(FIND "${stores}" "${want_stores}" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "stores:\n${stores}")
endif()
if(NOT rc2 EQUAL 0 OR NOT bitmap STREQUAL want_bitmap)
  message(FATAL_ERROR "bitmap:\n${bitmap}")
endif()
