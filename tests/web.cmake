# The npm package and the page (make web): encode() in Node against
# barfont-encode --json, the TypeScript declarations, the page in headless
# Chromium and the package's style sheet in a plain page, their symbols read
# back by ZXing-C++ and zbar. Node's own test runner runs each script; they
# fail, never skip, where the web build or a tool is missing.
# emscripten builds the same WebAssembly whatever the host build, so the
# sanitizer build, which `make web` does not build into, leaves them out.
if(BARFONT_SANITIZE OR BARFONT_FUZZ)
  return()
endif()
add_executable(web_oracle web/web_oracle.cpp)
target_link_libraries(web_oracle PRIVATE barfont_scan barfont_test_rows nlohmann_json::nlohmann_json)
target_include_directories(web_oracle PRIVATE ${PROJECT_SOURCE_DIR})

find_program(BARFONT_TEST_NODE node)
if(NOT BARFONT_TEST_NODE)
  set(BARFONT_TEST_NODE node)  # the tests then fail, naming it
endif()
set(_web_env
  BARFONT_WEB_DIR=${BARFONT_WEB_DIR}
  BARFONT_WEB_TGZ=${BARFONT_WEB_TGZ}
  BARFONT_ENCODE=$<TARGET_FILE:barfont-encode>
  BARFONT_WEB_ORACLE=$<TARGET_FILE:web_oracle>
  BARFONT_REGISTRY_JSON=${BARFONT_REGISTRY_JSON}
  QT_QPA_PLATFORM=offscreen)
foreach(_test encode types page screens css bundle)
  add_test(NAME web_${_test}
    COMMAND ${BARFONT_TEST_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/${_test}_test.mjs)
  set_tests_properties(web_${_test} PROPERTIES ENVIRONMENT "${_web_env}" TIMEOUT 300)
endforeach()
