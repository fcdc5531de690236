# barfont_bench_batch: the batch command's core for every symbology and
# output form, against a framing loop in the same run; see batch_bench.cpp.
add_executable(barfont_bench_batch ${CMAKE_CURRENT_LIST_DIR}/batch_bench.cpp)
target_link_libraries(barfont_bench_batch PRIVATE barfont_batch libbarfont benchmark::benchmark)
