# Barcode strings from the batch command and the windows' copies, set in our
# fonts by LibreOffice Writer and Calc and by Pango, and decoded.
add_executable(office_scan_test office_scan_test.cpp batch_run.cpp)
target_link_libraries(office_scan_test PRIVATE barfont_windows barfont_scan
  nlohmann_json::nlohmann_json barfont_qt_test_main)
target_compile_definitions(office_scan_test PRIVATE
  BARFONT_ENCODE="$<TARGET_FILE:barfont-encode>"
  BARFONT_FONT_DIR="${BARFONT_FONT_DIR}")
add_dependencies(office_scan_test barfont-encode barfont_fonts)
gtest_discover_tests(office_scan_test
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 600
  DISCOVERY_TIMEOUT 30)

# Numbers typed in the typed EAN faces, set by Pango, LibreOffice Calc,
# Chromium and Qt through HarfBuzz, and decoded by ZXing-C++ (calc_scan)
# and zbar.
add_executable(typed_qt_render typed_qt_render.cpp)
target_link_libraries(typed_qt_render PRIVATE Qt6::Gui)
add_test(NAME fonts_typed_scan_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/fonts_typed_scan_test.py
          --fonts ${BARFONT_FONT_DIR} --table ${PROJECT_SOURCE_DIR}/fonts/faces.py
          --zxing $<TARGET_FILE:calc_scan> --qt $<TARGET_FILE:typed_qt_render>)
set_tests_properties(fonts_typed_scan_test PROPERTIES TIMEOUT 600
  ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# A Writer mail merge from a Calc sheet, a QR Code per record, printed to
# PDF and read back record by record.
add_test(NAME mailmerge_test
  COMMAND ${_uno_python} ${CMAKE_CURRENT_SOURCE_DIR}/mailmerge_test.py
          --encode $<TARGET_FILE:barfont-encode> --fonts ${BARFONT_FONT_DIR}
          --scan $<TARGET_FILE:calc_scan>)
set_tests_properties(mailmerge_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
  ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# QR Codes and Data Matrix symbols in Calc cells at the sizes docs/fonts.md
# publishes for Calc: read back, and every module in its place.
add_test(NAME calc_matrix_test
  COMMAND ${_uno_python} ${CMAKE_CURRENT_SOURCE_DIR}/calc_matrix_test.py
          --encode $<TARGET_FILE:barfont-encode> --fonts ${BARFONT_FONT_DIR}
          --scan $<TARGET_FILE:calc_scan> --docs ${PROJECT_SOURCE_DIR}/docs/fonts.md)
set_tests_properties(calc_matrix_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600
  ENVIRONMENT QT_QPA_PLATFORM=offscreen)
