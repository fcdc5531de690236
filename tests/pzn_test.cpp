// The PZN: tables of {entry, expected}; the check digit of PZN8 weighs the
// digits 1 to 7, of PZN7 2 to 7, the sum modulo 11, a 10 no number.
#include "encoding/pzn.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

constexpr const char* kWrongLength =
    "Die PZN hat 7 Ziffern, oder 8 mit der Pr\xFC"
    "fziffer (eine alte PZN7: ihre 6 Ziffern ohne die Pr\xFC"
    "fziffer)";

TEST(EncodePzn, Table) {
  const TRow rows[] = {
      {1, "1234567", "*-12345678*", "PZN - 12345678", "140 mod 11 = 8"},
      {2, "12345678", "*-12345678*", "PZN - 12345678", "typed with it"},
      {3, "12345670", "",
       "Pr\xFC"
       "fziffer falsch, richtig ist 8",
       "wrong one named"},
      {4, "123456", "*-1234562*", "PZN - 1234562", "PZN7: 112 mod 11 = 2"},
      {5, "0000010", "*-00000106*", "PZN - 00000106", "6 x 1"},
      // 1 x 0 + ... + 6 x 0 + 7 x 3 = 21, 21 mod 11 = 10
      {6, "0000003", "",
       "Diese PZN gibt es nicht: ihre Pr\xFC"
       "fsumme ergibt 10",
       "check sum 10"},
      {7, "00000030", "",
       "Diese PZN gibt es nicht: ihre Pr\xFC"
       "fsumme ergibt 10",
       "typed with a check digit of its own"},
      {8, "000003", "",
       "Diese PZN gibt es nicht: ihre Pr\xFC"
       "fsumme ergibt 10",
       "PZN7: 7 x 3 = 21 as well"},
      {9, "12345", "", kWrongLength, "5 digits"},
      {10, "123456789", "", kWrongLength, "9 digits"},
      {11, "PZN-1234567", "", "Nur Zahlen von 0 - 9 !!", "the prefix is ours"},
      {12, "", "", "Bitte um Eingabe !!", "empty, in the Code 39 faces"},
  };
  for (const TRow& row : rows) Check(row, Encode(row.Entry, {TSymbology::Pzn}), FullFace(kFaces39));
}

TEST(PznCheckDigit, PznSevenChecksAsItsPznEight) {
  for (const char* seven : {"123456", "000001", "987654", "314159"}) {
    SCOPED_TRACE(seven);
    EXPECT_EQ(PznCheckDigit(seven), PznCheckDigit(std::string("0") + seven));
  }
  EXPECT_EQ(PznCheckDigit("0000003"), std::nullopt);
}

}  // namespace
