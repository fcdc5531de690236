# The documentation's links and images lead to files and headings that exist.
add_test(NAME docs_links_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/docs_links_test.py
          --root ${PROJECT_SOURCE_DIR})
