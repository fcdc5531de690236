# cmake -DFUZZ=<fuzz_batch> -DSEEDS=<dir> -DSTATS=<file> -P long_seeds_test.cmake
#
# Runs fuzz_batch over its long seeds and checks from the statistics it
# writes that they reached what they are for: a line over the limit of
# 1048576 bytes, one of exactly that length, and line ends on either side
# of the reader's block boundaries.
file(REMOVE ${STATS})
execute_process(COMMAND ${CMAKE_COMMAND} -E env BARFONT_FUZZ_STATS=${STATS}
                        ${FUZZ} -runs=0 ${SEEDS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzz_batch failed on its long seeds:\n${out}")
endif()
file(STRINGS ${STATS} lines)
foreach(line IN LISTS lines)
  string(REPLACE " " ";" pair "${line}")
  list(GET pair 0 key)
  list(GET pair 1 value)
  set(stat_${key} ${value})
endforeach()
message(STATUS "long seeds: ${lines}")
if(NOT stat_longest_line GREATER 1048576 OR NOT stat_overlong GREATER 0)
  message(FATAL_ERROR "no line over 1048576 bytes: ${lines}")
endif()
if(NOT stat_limit_lines GREATER 0)
  message(FATAL_ERROR "no line of exactly 1048576 bytes: ${lines}")
endif()
if(NOT stat_ends_at_blocks GREATER 5)
  message(FATAL_ERROR "too few line ends at block boundaries: ${lines}")
endif()
