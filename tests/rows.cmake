# Each symbology's test rows (row_cases.cpp) and the fuzz decoder's readings
# that they name (fuzz/decode.cpp): for the suites that cover every row, the
# fuzz targets among them.
if(NOT TARGET barfont_test_rows)
  add_library(barfont_test_rows STATIC ${CMAKE_CURRENT_LIST_DIR}/row_cases.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fuzz/decode.cpp)
  target_include_directories(barfont_test_rows PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(barfont_test_rows PUBLIC barfont_encoding)
endif()
