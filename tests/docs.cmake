# The documentation's links and images lead to files and headings that exist.
add_test(NAME docs_links_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/docs_links_test.py
          --root ${PROJECT_SOURCE_DIR})

# The user guide's lists of symbologies and Calc functions hold every row.
add_test(NAME docs_lists_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/docs_lists_test.py
          --guide ${PROJECT_SOURCE_DIR}/docs/user-guide.md --registry ${BARFONT_REGISTRY_JSON})
