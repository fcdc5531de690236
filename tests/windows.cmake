# The five windows driven on the offscreen platform: flows, entry field,
# clipboard, and the displays read back with ZXing-C++.
add_executable(barfont_test_windows
  windows_flow_test.cpp
  windows_entry_test.cpp
  windows_clipboard_test.cpp
  windows_layout_test.cpp
  windows_weitere_test.cpp)
target_link_libraries(barfont_test_windows PRIVATE barfont_windows barfont_qt_test_main)
gtest_discover_tests(barfont_test_windows
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)

# The displays in our fonts, decoded.
add_executable(barfont_test_windows_scan windows_scan_test.cpp windows_gs1_test.cpp
  windows_export_test.cpp)
target_link_libraries(barfont_test_windows_scan PRIVATE barfont_windows barfont_scan barfont_test_rows
  barfont_qt_test_main)
add_dependencies(barfont_test_windows_scan barfont_fonts)
gtest_discover_tests(barfont_test_windows_scan
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)

# The program itself: without a display it says so in one line, names the
# batch command and fails; offscreen it starts and keeps running.
add_test(NAME barfont_without_display
  COMMAND sh -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\" 2>&1); rc=$?; echo \"$out\"; [ $rc -ne 0 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q barfont-encode"
          $<TARGET_FILE:barfont>)
# A display that cannot be opened: one German line that names it.
add_test(NAME barfont_with_an_unopenable_display
  COMMAND sh -c "out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 \"$0\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 1 ] && [ $(printf '%s\\n' \"$out\" | wc -l) -eq 1 ] && printf '%s' \"$out\" | grep -q 'Anzeige „:4711“' && printf '%s' \"$out\" | grep -q barfont-encode"
          $<TARGET_FILE:barfont>)
# --help and --version print and exit, with no display at all.
add_test(NAME barfont_help_and_version_without_display
  COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\" --help | grep -q 'barfont-encode --help' && [ \"$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\" --version)\" = 'barfont ${PROJECT_VERSION}' ]"
          $<TARGET_FILE:barfont>)
# The program's settings (QSettings) in a folder of the build that the user's
# own never reach.
set(BARFONT_TEST_CONFIG XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/program-settings)
add_test(NAME barfont_starts_offscreen
  COMMAND sh -c "timeout 2 \"$0\"; [ $? -eq 124 ]" $<TARGET_FILE:barfont>)
set_tests_properties(barfont_starts_offscreen PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${BARFONT_TEST_CONFIG}")
# Qt's own -platform argument counts as a display.
add_test(NAME barfont_starts_with_platform_argument
  COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 \"$0\" -platform offscreen; [ $? -eq 124 ]"
          $<TARGET_FILE:barfont>)
set_tests_properties(barfont_starts_with_platform_argument PROPERTIES
  ENVIRONMENT ${BARFONT_TEST_CONFIG})

# The copied rich text pasted into a word processor, printed, and scanned.
add_executable(barfont_test_windows_paste windows_paste_test.cpp)
target_link_libraries(barfont_test_windows_paste PRIVATE barfont_windows barfont_scan
  barfont_qt_test_main)
target_compile_definitions(barfont_test_windows_paste PRIVATE BARFONT_FONT_DIR="${BARFONT_FONT_DIR}")
add_dependencies(barfont_test_windows_paste barfont_fonts)
gtest_discover_tests(barfont_test_windows_paste
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
  DISCOVERY_TIMEOUT 30)

# The windows under a private Xvfb with openbox (x11_session.sh starts and
# ends both for each case): minimising, first placement, activation by the
# window manager, captions at 96 and 120 dpi. A case is a TEST in one of the
# files of this executable.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(barfont_test_windows_x11 windows_x11_test.cpp windows_x11_scan_test.cpp
  windows_x11_clipboard_test.cpp)
target_compile_definitions(barfont_test_windows_x11 PRIVATE BARFONT_FONT_DIR="${BARFONT_FONT_DIR}")
target_link_libraries(barfont_test_windows_x11 PRIVATE barfont_windows barfont_scan
  barfont_test_rows barfont_qt_test_main PkgConfig::XCB)
add_dependencies(barfont_test_windows_x11 barfont_fonts)
set_target_properties(barfont_test_windows_x11 PROPERTIES
  CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/x11_session.sh)
gtest_discover_tests(barfont_test_windows_x11
  TEST_PREFIX x11.
  PROPERTIES SKIP_RETURN_CODE 77
  DISCOVERY_TIMEOUT 30)
gtest_discover_tests(barfont_test_windows_x11
  TEST_PREFIX x11.
  TEST_SUFFIX .120dpi
  PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT X11_SESSION_DPI=120
  DISCOVERY_TIMEOUT 30)
# At 120 dpi without Qt's scaling the layouts stay in pixels and the fonts
# grow: the captions must still fit, and the displays scan.
gtest_discover_tests(barfont_test_windows_x11
  TEST_PREFIX x11.
  TEST_SUFFIX .120dpi-unscaled
  TEST_FILTER *Caption*:X11ScanTest.*
  PROPERTIES SKIP_RETURN_CODE 77
    ENVIRONMENT "X11_SESSION_DPI=120;QT_ENABLE_HIGHDPI_SCALING=0"
  DISCOVERY_TIMEOUT 30)
# The displays at the other scales of a desktop, in one session each: the
# font resolutions of 150 % and 200 % with Qt's own scaling, and the scale
# factors of 125 %, 150 % and 200 % at 96 dpi.
set(_x11_scales 144dpi 192dpi x1.25 x1.5 x2)
set(_x11_scale_environments X11_SESSION_DPI=144 X11_SESSION_DPI=192
  QT_SCALE_FACTOR=1.25 QT_SCALE_FACTOR=1.5 QT_SCALE_FACTOR=2)
foreach(suffix environment IN ZIP_LISTS _x11_scales _x11_scale_environments)
  gtest_discover_tests(barfont_test_windows_x11
    TEST_PREFIX x11.
    TEST_SUFFIX .${suffix}
    TEST_FILTER X11ScanTest.*
    PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT ${environment}
    DISCOVERY_TIMEOUT 30)
endforeach()

# Tests that open "Weitere Codes", which remembers its row, options and
# fields, under a HOME of their own and no XDG_CONFIG_HOME: nothing of
# theirs lands in the user's folder.
add_test(NAME windows_leave_the_users_settings_alone
  COMMAND sh -c "home=$(mktemp -d) && env -u XDG_CONFIG_HOME HOME=\"$home\" \"$0\" --gtest_filter='WeitereTest.*' >/dev/null; rc=$?; left=$(find \"$home\" -mindepth 1); rm -rf \"$home\"; [ -n \"$left\" ] && echo \"written under HOME: $left\"; [ $rc -eq 0 ] && [ -z \"$left\" ]"
          $<TARGET_FILE:barfont_test_windows>)
set_tests_properties(windows_leave_the_users_settings_alone PROPERTIES
  ENVIRONMENT QT_QPA_PLATFORM=offscreen)
