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
