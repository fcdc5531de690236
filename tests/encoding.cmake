add_executable(encoding_test encoding_test.cpp cp1252_test.cpp gs1_test.cpp quote_test.cpp
  upc_isbn_test.cpp codabar_c39ext_test.cpp)
target_link_libraries(encoding_test PRIVATE barfont_encoding GTest::gtest_main)
gtest_discover_tests(encoding_test)

# Symbol lengths and module patterns against Debian's zint, which scripts/install-deps --test
# installs; without it the tests skip.
find_package(Freetype REQUIRED)
add_executable(zint_oracle_test zint_oracle_test.cpp)
target_link_libraries(zint_oracle_test PRIVATE barfont_encoding Freetype::Freetype ZXing::ZXing
  GTest::gtest_main)
target_compile_definitions(zint_oracle_test PRIVATE BARFONT_FONT_DIR="${BARFONT_FONT_DIR}"
  ZX_USE_UTF8)
add_dependencies(zint_oracle_test barfont_fonts)
gtest_discover_tests(zint_oracle_test)
