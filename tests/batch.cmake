# barfont-encode run as a program on real input.
find_package(nlohmann_json REQUIRED)

add_executable(batch_test batch_test.cpp batch_run.cpp)
target_link_libraries(batch_test PRIVATE barfont_encoding nlohmann_json::nlohmann_json GTest::gtest_main)
target_compile_definitions(batch_test PRIVATE
  BARFONT_ENCODE="$<TARGET_FILE:barfont-encode>"
  BARFONT_VERSION="${PROJECT_VERSION}")
add_dependencies(batch_test barfont-encode)
gtest_discover_tests(batch_test)

# The output lines set in our fonts and decoded with ZXing-C++.
add_executable(batch_scan_test batch_scan_test.cpp batch_run.cpp)
target_link_libraries(batch_scan_test PRIVATE barfont_scan barfont_windows nlohmann_json::nlohmann_json
  barfont_qt_test_main)
target_compile_definitions(batch_scan_test PRIVATE BARFONT_ENCODE="$<TARGET_FILE:barfont-encode>")
add_dependencies(batch_scan_test barfont-encode barfont_fonts)
gtest_discover_tests(batch_scan_test
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)
