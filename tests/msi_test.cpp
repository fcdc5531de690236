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
  const TRow twice = {7, "1234567", "[123456741]", "123456741", "10 + 10: 1 over 12345674"};
  Check(twice, Encode(twice.Entry, {.Symbology = TSymbology::Msi, .CheckDigit = true}),
        FullFace(kFacesMsi), 24);
}

// Modulo 11, weights 2-7 from the right: a check value of 10 is "10".
TEST(MsiMod11, WeightsTwoToSevenAndTen) {
  EXPECT_EQ(MsiMod11("1234"), "3");     // 8 + 9 + 8 + 5 = 30, 11 - 30 mod 11 = 3
  EXPECT_EQ(MsiMod11("5"), "1");        // 10: 11 - 10
  EXPECT_EQ(MsiMod11("6"), "10");       // 12 mod 11 = 1: 10, two digits
  EXPECT_EQ(MsiMod11("1000000"), "9");  // the 7th from the right weighs 2 again
}

}  // namespace
