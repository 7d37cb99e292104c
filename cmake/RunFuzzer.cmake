# Runs one libFuzzer target for a bounded time; any finding fails the test.
file(MAKE_DIRECTORY ${CORPUS} ${CORPUS}-findings)
set(dirs ${CORPUS})
if(EXISTS ${SEEDS})
  list(APPEND dirs ${SEEDS})
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=${CORPUS}-findings/ ${dirs}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzzer ${FUZZER} failed with ${rc}")
endif()
