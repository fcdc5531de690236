# The barcode fonts: generator tests (Python), the loader, and the scan
# tests that render our encoders' strings in our fonts and decode them.

# Rendering and decoding, shared with the window tests.
add_library(barfont_scan STATIC scan.cpp)
target_include_directories(barfont_scan PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(barfont_scan PUBLIC barfont_windows Qt6::Gui ZXing::ZXing)
# text() as UTF-8 std::string, the coming ZXing API
target_compile_definitions(barfont_scan PUBLIC ZX_USE_UTF8)

add_executable(fonts_test fonts_scan_test.cpp fonts_render_test.cpp fonts_table_test.cpp
  gs1_scan_test.cpp)
target_link_libraries(fonts_test PRIVATE barfont_scan barfont_windows barfont_test_rows
  barfont_qt_test_main)
add_dependencies(fonts_test barfont_fonts)
gtest_discover_tests(fonts_test DISCOVERY_TIMEOUT 30)

# Print: our strings set by FreeType alone at printer resolutions, read by
# ZXing-C++ and by zbar (zbarimg, from Debian's zbar-tools).
find_package(Freetype REQUIRED)
# The faces' hinting on screen, set by FreeType, in the same program.
add_executable(fonts_print_test fonts_print_test.cpp fonts_hinting_test.cpp)
target_link_libraries(fonts_print_test PRIVATE barfont_encoding barfont_test_rows Freetype::Freetype
  ZXing::ZXing
  GTest::gtest_main)
target_compile_definitions(fonts_print_test PRIVATE BARFONT_FONT_DIR="${BARFONT_FONT_DIR}"
  ZX_USE_UTF8)
add_dependencies(fonts_print_test barfont_fonts)
gtest_discover_tests(fonts_print_test DISCOVERY_TIMEOUT 30)

# LoadBarcodeFonts() alone, for the loader test to run from other folders.
add_executable(fonts_loader_probe fonts_loader_probe.cpp)
target_link_libraries(fonts_loader_probe PRIVATE barfont_windows)

# The codes the encoders give for the rows' test cases, face by face.
add_executable(row_codes row_codes.cpp)
target_link_libraries(row_codes PRIVATE barfont_test_rows)

add_test(NAME fonts_generator_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fonts_generator_test.py
          --generator ${PROJECT_SOURCE_DIR}/fonts/make_fonts.py
          --ocrb ${BARFONT_OCRB_FONT} --fonts ${BARFONT_FONT_DIR}
          --row-codes $<TARGET_FILE:row_codes>
          --doc ${PROJECT_SOURCE_DIR}/docs/fonts.md)
add_test(NAME fonts_loader_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fonts_loader_test.py
          --probe $<TARGET_FILE:fonts_loader_probe> --fonts ${BARFONT_FONT_DIR}
          --table ${PROJECT_SOURCE_DIR}/fonts/faces.py)
# Both say 77 when a test of theirs was skipped for a missing tool.
set_tests_properties(fonts_generator_test fonts_loader_test PROPERTIES SKIP_RETURN_CODE 77)

# The interpreter search: it skips interpreters without fontTools and stops
# with a clear message when there is none.
add_test(NAME fonts_python_search_skips_interpreters_without_fonttools
  COMMAND ${CMAKE_COMMAND} "-DCANDIDATES=/nonexistent/python3;${CMAKE_COMMAND};${BARFONT_FONT_PYTHON}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/fonts_python_test.cmake)
set_tests_properties(fonts_python_search_skips_interpreters_without_fonttools PROPERTIES
  PASS_REGULAR_EXPRESSION "chose ${BARFONT_FONT_PYTHON}")
add_test(NAME fonts_python_search_fails_clearly_without_fonttools
  COMMAND ${CMAKE_COMMAND} "-DCANDIDATES=/nonexistent/python3;${CMAKE_COMMAND}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/fonts_python_test.cmake)
set_tests_properties(fonts_python_search_fails_clearly_without_fonttools PROPERTIES
  PASS_REGULAR_EXPRESSION "No Python interpreter that imports fontTools.*python3-fonttools")

# The typed EAN faces: HarfBuzz's substitutions (hb-shape) against the
# batch command's strings.
add_test(NAME fonts_typed_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fonts_typed_test.py
          --encode $<TARGET_FILE:barfont-encode> --fonts ${BARFONT_FONT_DIR}
          --table ${PROJECT_SOURCE_DIR}/fonts/faces.py)
