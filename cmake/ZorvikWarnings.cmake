# Warnings for the project's own targets. Call zorvik_warnings(target).
# clang (which builds the fuzz targets) has no -Wshadow=local, and its
# -Wmismatched-tags only matters for another platform's ABI.
function(zorvik_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow-uncaptured-local
                                             -Wno-mismatched-tags -Wnon-virtual-dtor -Wno-unused-parameter)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
                                             -Wnon-virtual-dtor -Wno-unused-parameter)
  endif()
endfunction()
