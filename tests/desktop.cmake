# The desktop conventions: desktop entry name and Qt's German texts,
# offscreen.
add_executable(desktop_test desktop_test.cpp)
target_link_libraries(desktop_test PRIVATE barfont_desktop barfont_windows barfont_qt_test_main)
target_compile_definitions(desktop_test PRIVATE BARFONT_DESKTOP_FILE="${BARFONT_DESKTOP_FILE}")
gtest_discover_tests(desktop_test
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)
