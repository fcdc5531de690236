# barfont_bench_matrix: the two-dimensional encoders beside libzint (from
# Debian's libzint-dev, which scripts/install-deps --dev installs; without
# it only ours run).
add_executable(barfont_bench_matrix ${CMAKE_CURRENT_LIST_DIR}/matrix_bench.cpp)
target_link_libraries(barfont_bench_matrix PRIVATE barfont_encoding benchmark::benchmark)
find_path(ZINT_INCLUDE_DIR zint.h)
find_library(ZINT_LIBRARY zint)
if(ZINT_INCLUDE_DIR AND ZINT_LIBRARY)
  target_include_directories(barfont_bench_matrix PRIVATE ${ZINT_INCLUDE_DIR})
  target_link_libraries(barfont_bench_matrix PRIVATE ${ZINT_LIBRARY})
  target_compile_definitions(barfont_bench_matrix PRIVATE BARFONT_BENCH_ZINT=1)
endif()
