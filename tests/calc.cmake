# The Calc add-in in the real LibreOffice.

# Reads the symbols back from the printed pages.
add_executable(calc_scan calc_scan.cpp)
target_link_libraries(calc_scan PRIVATE Qt6::Gui ZXing::ZXing barfont_batch)
target_compile_definitions(calc_scan PRIVATE ZX_USE_UTF8)

# LibreOffice's own Python, the one that imports uno (here and in office.cmake).
set(_uno_python /usr/bin/python3)
foreach(_candidate /usr/bin/python3 ${BARFONT_FONT_PYTHON})
  execute_process(COMMAND ${_candidate} -c "import uno" RESULT_VARIABLE _rc
    OUTPUT_QUIET ERROR_QUIET)
  if(_rc EQUAL 0)
    set(_uno_python ${_candidate})
    break()
  endif()
endforeach()

if(BARFONT_OXT)
  # A library built with the sanitizers needs their runtime in the
  # program that loads it, which LibreOffice is not built with.
  if(BARFONT_SANITIZE OR BARFONT_FUZZ)
    set(_sanitized --sanitized)
  endif()
  add_test(NAME calc_sheet_test
    COMMAND ${_uno_python} ${CMAKE_CURRENT_SOURCE_DIR}/calc_sheet_test.py
            --oxt ${BARFONT_OXT} --encode $<TARGET_FILE:barfont-encode>
            --fonts ${BARFONT_FONT_DIR} --scan $<TARGET_FILE:calc_scan>
            --registry ${BARFONT_REGISTRY_JSON} --docs ${PROJECT_SOURCE_DIR}/docs/fonts.md
            ${_sanitized})
  set_tests_properties(calc_sheet_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
    ENVIRONMENT QT_QPA_PLATFORM=offscreen)
else()
  # Without the SDK there is no add-in to test: reported, not left out.
  add_test(NAME calc_sheet_test
    COMMAND sh -c "echo 'SKIPPED: the Calc add-in was not built: the LibreOffice SDK is missing (libreoffice-dev; scripts/install-deps --test)'; exit 77")
  set_tests_properties(calc_sheet_test PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The functions make_xcu.py writes from the registry's rows, without Calc.
add_test(NAME calc_functions_test
  COMMAND ${BARFONT_FONT_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/calc_functions_test.py
          ${BARFONT_REGISTRY_JSON} ${PROJECT_SOURCE_DIR}/calc/barfont.idl)
