add_executable(encoding_test encoding_test.cpp cp1252_test.cpp gs1_test.cpp upc_isbn_test.cpp)
target_link_libraries(encoding_test PRIVATE barfont_encoding GTest::gtest_main)
gtest_discover_tests(encoding_test)

# Symbol lengths against Debian's zint, which scripts/install-deps --test
# installs; without it the tests skip.
add_executable(zint_oracle_test zint_oracle_test.cpp)
target_link_libraries(zint_oracle_test PRIVATE barfont_encoding GTest::gtest_main)
gtest_discover_tests(zint_oracle_test)
