include(GoogleTest)

# harbrix_library(NAME DIR <dir> [DEPS ...] [RECURSE])
# A static library of every .cpp under <dir>; headers are included as "<top>/<path>.h".
function(harbrix_library name)
  cmake_parse_arguments(A "RECURSE" "DIR" "DEPS" ${ARGN})
  if(A_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.c)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.c)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    harbrix_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# harbrix_tests(NAME DIR <dir> [DEPS ...] [LABELS ...] [EXTRA ...] [LAUNCHER ...])
# One GoogleTest executable of every *_test.cpp in <dir>, its cases registered with CTest.
# LAUNCHER is a command that CTest puts before the program (listing and running), such as
# xvfb-run for the tests that need an X server.
# Every test program links the shared test helpers (tests/support), which tests/ defines first.
function(harbrix_tests name)
  cmake_parse_arguments(A "" "DIR" "DEPS;LABELS;EXTRA;LAUNCHER" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${A_EXTRA})
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main
    Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    HARBRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    HARBRIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  harbrix_warnings(${name})
  if(A_LAUNCHER)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${A_LAUNCHER}")
  endif()
  set(labels ${A_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600)
  # PROPERTIES would split a list of labels into separate properties, so the labels are
  # set by a file that CTest reads after the discovered tests are known.
  set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  file(WRITE ${label_file}
    "if(DEFINED ${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${labels}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
  if("tsan" IN_LIST labels)
    set_property(GLOBAL APPEND PROPERTY HARBRIX_TSAN_TESTS ${name})
  endif()
endfunction()

# harbrix_fuzzer(NAME SOURCES ... DEPS ... [SECONDS n])
# A libFuzzer target, run by CTest for a bounded time over its seed folder (fuzz/corpus/<NAME>, if any).
function(harbrix_fuzzer name)
  cmake_parse_arguments(A "" "SECONDS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_SECONDS)
    set(A_SECONDS 15)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${PROJECT_BINARY_DIR}/fuzz-corpus/${name})
  set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
      ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DCORPUS=${corpus} -DSEEDS=${seeds}
      -DSECONDS=${A_SECONDS} -P ${PROJECT_SOURCE_DIR}/cmake/RunFuzzer.cmake)
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()

# harbrix_benchmark(NAME SOURCES ... DEPS ...): a Google Benchmark program; scripts/bench runs them.
function(harbrix_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE HARBRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  harbrix_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY HARBRIX_BENCHMARKS ${name})
endfunction()
