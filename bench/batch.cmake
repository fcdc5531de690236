# barfont_bench_batch: the batch command's core over a million generated
# entries, output to /dev/null.
add_executable(barfont_bench_batch ${CMAKE_CURRENT_LIST_DIR}/batch_bench.cpp)
target_link_libraries(barfont_bench_batch PRIVATE barfont_batch benchmark::benchmark)
