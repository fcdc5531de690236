add_executable(encoding_test encoding_test.cpp cp1252_test.cpp gs1_test.cpp)
target_link_libraries(encoding_test PRIVATE barfont_encoding GTest::gtest_main)
gtest_discover_tests(encoding_test)
