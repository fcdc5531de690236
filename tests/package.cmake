# The Debian packages, built with CPack into a folder of the test's own,
# checked with lintian and used unpacked.
set(_calc "")
if(TARGET barfont_oxt)
  set(_calc --calc)
endif()
string(JOIN " " _cc_flags ${BARFONT_C_FLAGS} ${BARFONT_C_LINK_FLAGS})
set(_sanitized "")
if(BARFONT_SANITIZE OR BARFONT_FUZZ)
  set(_sanitized --sanitized)
endif()
add_test(NAME package_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/package_test.py
          --build ${CMAKE_BINARY_DIR} --generator ${PROJECT_SOURCE_DIR}/fonts/make_fonts.py
          --header ${PROJECT_SOURCE_DIR}/include/barfont.h ${_sanitized}
          --x11-session ${CMAKE_CURRENT_SOURCE_DIR}/x11_session.sh ${_calc}
          --cc ${BARFONT_CC} "--cc-flags=${_cc_flags}")
set_tests_properties(package_test PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
