// MSI Plessey: {entry, expected}; the modulo-10 and modulo-11 check digits.
#include "encoding/msi.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

TEST(EncodeMsi, Table) {
  const std::string max(kMaxMsi, '1');
  const TRow rows[] = {
      {1, "1234567", "[12345674]", "12345674", "the common example: 26, check 4"},
      {2, "1234", "[12344]", "12344", "8 + 3 + 4 + 1 = 16, check 4"},
      {3, "0", "[00]", "00", ""},
      {4, max + "1", "", "Maximal 30 Stellen !!", "31"},
      {5, "12A", "", "Nur Zahlen von 0 - 9 !!", ""},
      {6, "", "", "Bitte um Eingabe", "empty"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Msi}), FullFace(kFacesMsi), 24);
}

// modulo: 11 instead of 10, or a second check digit, modulo 10, over the
// digits and the first.
TEST(EncodeMsi, CheckDigitsByOption) {
  const struct {
    TRow Row;
    const char* Check;
  } rows[] = {
      {{1, "1234567", "[123456741]", "123456741", "10 + 10: 1 over 12345674"}, "10+10"},
      {{2, "1234", "[12343]", "12343", "11: 8 + 9 + 8 + 5 = 30, 11 - 8 = 3"}, "11"},
      {{3, "6", "[610]", "610", "11: 12 mod 11 = 1, the check value 10 as two digits"}, "11"},
      // 12343: 3 x 2 = 6, 4, 3 x 2 = 6, 2, 1 x 2 = 2: 20, check 0
      {{4, "1234", "[123430]", "123430", "11 + 10"}, "11+10"},
      {{5, "1234", "[12344]", "12344", "10, as without the option"}, "10"},
  };
  for (const auto& [row, check] : rows) {
    TSymbologyOptions options{TSymbology::Msi};
    ASSERT_TRUE(SetValue(options.Values, voMsiCheck, check));
    Check(row, Encode(row.Entry, options), FullFace(kFacesMsi), 24);
  }
  TSymbologyOptions options{TSymbology::Msi};
  EXPECT_FALSE(SetValue(options.Values, voMsiCheck, "12")) << "no such check";
}

// Modulo 11, weights 2-7 from the right: a check value of 10 is "10".
TEST(MsiMod11, WeightsTwoToSevenAndTen) {
  EXPECT_EQ(MsiMod11("1234"), "3");     // 8 + 9 + 8 + 5 = 30, 11 - 30 mod 11 = 3
  EXPECT_EQ(MsiMod11("5"), "1");        // 10: 11 - 10
  EXPECT_EQ(MsiMod11("6"), "10");       // 12 mod 11 = 1: 10, two digits
  EXPECT_EQ(MsiMod11("1000000"), "9");  // the 7th from the right weighs 2 again
}

}  // namespace
