# The Python module over the built library, against the batch command.
set(_sanitized "")
if(BARFONT_SANITIZE OR BARFONT_FUZZ)
  set(_sanitized --sanitized)
endif()
add_test(NAME python_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/python_test.py
          --encode $<TARGET_FILE:barfont-encode> --module-dir ${PROJECT_SOURCE_DIR}/python
          --fonts ${BARFONT_FONT_DIR}
          ${_sanitized})
set_tests_properties(python_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
  ENVIRONMENT "BARFONT_LIBRARY=$<TARGET_FILE:libbarfont>;PYTHONDONTWRITEBYTECODE=1")
