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

# Test code is optimised less than the code it tests (-O1 after the build type's -O2): it compiles
# in half the time, and what it checks is built as it ships.
function(harbrix_test_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
endfunction()

# harbrix_test_batches(NAME OUT SOURCES...)
# Sources in OUT that include SOURCES a few at a time, so that GoogleTest's headers and the
# tree's are parsed once for every few test sources rather than once for each: that halves the
# compile of the test programs. A batch names its sources by their path in the project, never
# by an absolute one, so the compiler cache finds it again from a clone in another folder. The
# sources of one program may therefore share a translation unit: names they keep to
# themselves must differ, and none may leave a `using namespace` or a macro behind for the
# next. Where a batch ends moves whenever a source is added, so with HARBRIX_TEST_SINGLE_UNIT
# each program's sources are one batch, in which any such clash shows at once (scripts/test
# builds its gcc stage so). A batch is written again only when its list changes.
set(HARBRIX_TEST_BATCH_SIZE 8)
option(HARBRIX_TEST_SINGLE_UNIT "Compile each test program's sources as one translation unit" OFF)
function(harbrix_test_batches name out)
  set(sources ${ARGN})
  list(LENGTH sources total)
  math(EXPR last "${total} - 1")
  set(size ${HARBRIX_TEST_BATCH_SIZE})
  if(HARBRIX_TEST_SINGLE_UNIT)
    set(size ${total})
  endif()
  set(batches "")
  foreach(first RANGE 0 ${last} ${size})
    list(SUBLIST sources ${first} ${size} part)
    set(text "")
    foreach(src ${part})
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${src})
      string(APPEND text "#include \"${path}\"\n")
    endforeach()
    list(LENGTH batches index)
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches/batch_${index}.cpp)
    set(old "")
    if(EXISTS ${batch})
      file(READ ${batch} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${batch} "${text}")
    endif()
    list(APPEND batches ${batch})
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# harbrix_tests(NAME DIR <dir> [DEPS ...] [LABELS ...] [EXTRA ...] [LAUNCHER ...])
# One GoogleTest executable of every *_test.cpp in <dir>, its cases registered with CTest.
# LAUNCHER is a command that CTest puts before the program (listing and running), such as
# xvfb-run for the tests that need an X server.
# Every test program links the shared test helpers (tests/support), which tests/ defines first.
# Programs labelled slow are left out of builds configured with HARBRIX_SLOW_TESTS off (the
# sanitizer build, which does not run them). Those labelled slow or integration run first, so
# that a long case does not start last and keep the run waiting for it alone.
function(harbrix_tests name)
  cmake_parse_arguments(A "" "DIR;FILTER" "DEPS;LABELS;EXTRA;LAUNCHER" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  if("slow" IN_LIST A_LABELS AND NOT HARBRIX_SLOW_TESTS)
    return()
  endif()
  harbrix_test_batches(${name} batches ${srcs})
  add_executable(${name} ${batches} ${A_EXTRA})
  # GCC warns of a test's fixture in an unnamed namespace when the fixture's source is included,
  # as it would of one in a header; here the source is its only user.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  if(HARBRIX_FUZZ)
    # The fuzz targets need coverage of the code they link, not of the tests: without it a test
    # source compiles a ninth faster and runs faster.
    target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main
    Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  harbrix_warnings(${name})
  harbrix_test_options(${name})
  if(A_LAUNCHER)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${A_LAUNCHER}")
  endif()
  set(labels ${A_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  # FILTER leaves out of CTest the cases that only another case of the program runs.
  set(filter "")
  if(A_FILTER)
    set(filter TEST_FILTER ${A_FILTER})
  endif()
  # NO_PRETTY_VALUES: a case is named as GoogleTest names it, never by its parameter's bytes.
  # Qt runs without its GL integration in every test, so no GL driver is loaded: none of the
  # programs draws with GL, and Mesa's software driver, unloaded before LeakSanitizer reports,
  # leaves an allocation of a module it can no longer name, which no suppression can match.
  # Every program a test starts (lantern, the second instance) inherits it.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${filter}
    PROPERTIES TIMEOUT 600 ENVIRONMENT QT_XCB_GL_INTEGRATION=none)
  # PROPERTIES would split a list of labels into separate properties, so the labels are
  # set by a file that CTest reads after the discovered tests are known.
  set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  set(cost "")
  if("slow" IN_LIST labels)
    set(cost " COST 1000")
  elseif("integration" IN_LIST labels)
    set(cost " COST 100")
  endif()
  file(WRITE ${label_file}
    "if(DEFINED ${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${labels}\"${cost})\nendif()\n")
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
  harbrix_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY HARBRIX_BENCHMARKS ${name})
endfunction()
