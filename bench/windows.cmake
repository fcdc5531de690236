# Opening a barcode window on the real widgets, offscreen (target: < 1 ms).
add_executable(barfont_bench_windows windows_open_bench.cpp)
target_link_libraries(barfont_bench_windows PRIVATE barfont_windows benchmark::benchmark)
add_dependencies(barfont_bench_windows barfont_fonts)
