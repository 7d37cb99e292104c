# Warnings for our own targets only (third-party headers come in as system includes).
function(harbrix_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wcast-align
    -Wformat=2 -Wno-unused-parameter)
  if(HARBRIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
