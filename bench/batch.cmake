# barfont_bench_batch: the batch command over a million generated entries per
# symbology and output form, against a framing loop over the same input.
add_executable(barfont_bench_batch ${CMAKE_CURRENT_LIST_DIR}/batch_bench.cpp)
target_link_libraries(barfont_bench_batch PRIVATE barfont_batch benchmark::benchmark)
