# One test file per unit of encoding/ (encoding/<unit>.cpp, tests/<unit>_test.cpp).
add_executable(encoding_test addon_test.cpp c128_test.cpp c128_sets_test.cpp c25_test.cpp
  c39_test.cpp c39ext_test.cpp codabar_test.cpp cp1252_test.cpp Ean_test.cpp gs1_test.cpp
  gs1_ai_test.cpp isbn_test.cpp messages_test.cpp outcome_test.cpp quote_test.cpp symbology_test.cpp
  upce_test.cpp deutsche_post_test.cpp pzn_test.cpp itf14_test.cpp code93_test.cpp msi_test.cpp
  fourstate_test.cpp imb_test.cpp bank_checks_test.cpp epc_qr_test.cpp securpharm_test.cpp
  gs1_digital_link_test.cpp swiss_qr_test.cpp json_text_test.cpp)
target_link_libraries(encoding_test PRIVATE barfont_encoding GTest::gtest_main)
gtest_discover_tests(encoding_test)

# Symbol lengths and module patterns against Debian's zint, which scripts/install-deps --test
# installs; without it the tests skip.
find_package(Freetype REQUIRED)
add_executable(zint_oracle_test zint_oracle_test.cpp zint_run.cpp)
target_link_libraries(zint_oracle_test PRIVATE barfont_encoding Freetype::Freetype ZXing::ZXing
  GTest::gtest_main)
target_compile_definitions(zint_oracle_test PRIVATE BARFONT_FONT_DIR="${BARFONT_FONT_DIR}"
  ZX_USE_UTF8)
add_dependencies(zint_oracle_test barfont_fonts)
gtest_discover_tests(zint_oracle_test)

# The registry against its readers and the files that restate it; the source
# tree is searched for names spelled outside their places.
add_executable(registry_test registry_test.cpp)
target_link_libraries(registry_test PRIVATE barfont_encoding libbarfont GTest::gtest_main)
target_compile_definitions(registry_test PRIVATE BARFONT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  BARFONT_COMPLETION="${BARFONT_COMPLETION}")
gtest_discover_tests(registry_test)

# libbarfont's calls that fill a result again or the caller's buffer.
add_executable(lib_reuse_test lib_reuse_test.cpp)
target_link_libraries(lib_reuse_test PRIVATE libbarfont barfont_encoding GTest::gtest_main)
gtest_discover_tests(lib_reuse_test)

# QR Code symbols read back by ZXing-C++ and against zint (skipped without it).
add_executable(qr_test qr_test.cpp zint_run.cpp)
target_link_libraries(qr_test PRIVATE barfont_encoding ZXing::ZXing GTest::gtest_main)
target_compile_definitions(qr_test PRIVATE ZX_USE_UTF8)
gtest_discover_tests(qr_test)

# Data Matrix read back by ZXing-C++ and held to zint's symbols and to an
# exhaustive search of encodations.
add_executable(datamatrix_test datamatrix_test.cpp zint_run.cpp)
target_link_libraries(datamatrix_test PRIVATE barfont_encoding ZXing::ZXing GTest::gtest_main)
target_compile_definitions(datamatrix_test PRIVATE ZX_USE_UTF8)
gtest_discover_tests(datamatrix_test)

# The matrix faces draw the QR Code matrices module for module (FreeType).
add_executable(matrix_face_test matrix_face_test.cpp)
target_link_libraries(matrix_face_test PRIVATE barfont_encoding Freetype::Freetype ZXing::ZXing
  GTest::gtest_main)
target_compile_definitions(matrix_face_test PRIVATE BARFONT_FONT_DIR="${BARFONT_FONT_DIR}"
  ZX_USE_UTF8)
add_dependencies(matrix_face_test barfont_fonts)
gtest_discover_tests(matrix_face_test)

# The structured payloads in their QR Code and Data Matrix symbols, read
# back by ZXing-C++ and zbar (zbarimg).
add_executable(payload_scan_test payload_scan_test.cpp)
target_link_libraries(payload_scan_test PRIVATE barfont_encoding ZXing::ZXing GTest::gtest_main)
target_compile_definitions(payload_scan_test PRIVATE ZX_USE_UTF8)
gtest_discover_tests(payload_scan_test)

# The payload rows through the registry, their strings read back.
add_executable(payload_codes_test payload_codes_test.cpp)
target_link_libraries(payload_codes_test PRIVATE barfont_encoding ZXing::ZXing GTest::gtest_main)
target_compile_definitions(payload_codes_test PRIVATE ZX_USE_UTF8)
gtest_discover_tests(payload_codes_test)
