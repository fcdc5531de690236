# libbarfont installed, and a C program built on it with pkg-config and
# with find_package: its cases, then the same from many threads, whose
# results must equal the single-threaded ones. Also the whole of the
# ThreadSanitizer tree (make tsan), with more threads.

# C programs that the tests build on libbarfont: the C compiler of the C++
# one's family; under the sanitizers the program brings their runtime, which
# the library expects.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  find_program(BARFONT_CC NAMES clang)
else()
  find_program(BARFONT_CC NAMES cc gcc)
endif()
set(BARFONT_C_FLAGS "")
set(BARFONT_C_LINK_FLAGS "")
if(BARFONT_SANITIZE OR BARFONT_FUZZ)
  set(BARFONT_C_FLAGS -fsanitize=address,undefined)
  # clang's C driver leaves out UBSan's C++ part, whose handlers the
  # library's C++ calls (-fsanitize=function), and the libstdc++ it needs.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(BARFONT_C_LINK_FLAGS -fsanitize-link-c++-runtime -lstdc++)
  endif()
endif()
# Threads and rounds of the thread test.
set(_threads 8 2000)
if(BARFONT_TSAN)
  set(BARFONT_C_FLAGS -fsanitize=thread)
  set(_threads 16 1000)
endif()

add_test(NAME lib_c_api_test
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DTESTS=${CMAKE_CURRENT_LIST_DIR}
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/lib_c_api_test -DCC=${BARFONT_CC}
          "-DFLAGS=${BARFONT_C_FLAGS}" "-DLINK_FLAGS=${BARFONT_C_LINK_FLAGS}"
          -DVERSION=${PROJECT_VERSION} "-DRUN_ARGS=${_threads}"
          -P ${CMAKE_CURRENT_LIST_DIR}/lib_install_test.cmake)
if(BARFONT_TSAN)
  # A report fails the run; halt_on_error stops at the first.
  set_tests_properties(lib_c_api_test PROPERTIES
    ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1 exitcode=66 second_deadlock_stack=1")
endif()
