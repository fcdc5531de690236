# The Debian packages, built by packaging/build-packages (dpkg-buildpackage)
# from the source tree into a folder of the test's own, checked with
# lintian and used unpacked. The packages do not come from this build tree,
# so a tree under the sanitizers, whose packages would be the same, leaves
# the test out.
if(BARFONT_SANITIZE OR BARFONT_FUZZ)
  return()
endif()
set(_calc "")
if(TARGET barfont_oxt)
  set(_calc --calc)
endif()
add_test(NAME package_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/package_test.py
          --source ${PROJECT_SOURCE_DIR} --build ${CMAKE_BINARY_DIR}
          --generator ${PROJECT_SOURCE_DIR}/fonts/make_fonts.py
          --header ${PROJECT_SOURCE_DIR}/include/barfont.h
          --x11-session ${CMAKE_CURRENT_SOURCE_DIR}/x11_session.sh ${_calc}
          --cc ${BARFONT_CC})
set_tests_properties(package_test PROPERTIES TIMEOUT 1800 SKIP_RETURN_CODE 77)
