// Deutsche Post's Leitcode and Identcode: tables of {entry, expected}, the
// published examples first; the check digit weighs 4, 9, 4, ... from the
// left, (10 - sum mod 10) mod 10.
#include "encoding/deutsche_post.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

// Start, the digit pairs (00-89 at codes 36-125, 90-99 at 160-169), stop.
const std::string kLeit =
    "\x22"
    "9Fto%d%#";  // 21 34 80 75 01 64 01
const std::string kIdent =
    "\x22"
    "9t=t\xA0"
    "f#";  // 21 80 25 80 90 66

TEST(EncodeLeitcode, Table) {
  const TRow rows[] = {
      {1, "2134807501640", kLeit, "21348.075.016.40 1", "published: check digit 1 appended"},
      {2, "21348075016401", kLeit, "21348.075.016.40 1", "typed with it"},
      {3, "21348075016402", "",
       "Pr\xFC"
       "fziffer falsch, richtig ist 1",
       "wrong one named"},
      {4, "213480750164", "",
       "Der Leitcode hat 13 Ziffern, oder 14 mit der Pr\xFC"
       "fziffer",
       "12 digits"},
      {5, "213480750164011", "",
       "Der Leitcode hat 13 Ziffern, oder 14 mit der Pr\xFC"
       "fziffer",
       "15 digits"},
      {6, "2134807501 640", "", "Nur Zahlen von 0 - 9 !!", "a space"},
      {7, "", "", "Bitte um Eingabe", "empty"},
      {8, "0000000000000", "\x22$$$$$$$#", "00000.000.000.00 0", "all zeros: sum 0, check 0"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Leitcode}), FullFace(kFaces2of5), 30);
  EXPECT_EQ(Encode("2134807501640", {.Symbology = TSymbology::Leitcode, .Post = true}).FontName,
            FullFace(kFaces2of5Post));
}

TEST(EncodeIdentcode, Table) {
  const TRow rows[] = {
      {1, "21802580906", kIdent, "21.802 580.906 6", "published: check digit 6 appended"},
      {2, "218025809066", kIdent, "21.802 580.906 6", "typed with it"},
      {3, "218025809060", "",
       "Pr\xFC"
       "fziffer falsch, richtig ist 6",
       "wrong one named"},
      {4, "2180258090", "",
       "Der Identcode hat 11 Ziffern, oder 12 mit der Pr\xFC"
       "fziffer",
       "10 digits"},
      {5, "2180258090660", "",
       "Der Identcode hat 11 Ziffern, oder 12 mit der Pr\xFC"
       "fziffer",
       "13 digits: a Leitcode's length without its check digit"},
      {6, "21.802580906", "", "Nur Zahlen von 0 - 9 !!", "the readable line's dot"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Identcode}), FullFace(kFaces2of5), 30);
}

// Weights 4 and 9: each digit's own check digit at each place.
TEST(DeutschePostCheckDigit, WeightsFourAndNineFromTheLeft) {
  EXPECT_EQ(DeutschePostCheckDigit("1"), 6);   // 4 -> 6
  EXPECT_EQ(DeutschePostCheckDigit("01"), 1);  // 9 -> 1
  EXPECT_EQ(DeutschePostCheckDigit("11"), 7);  // 13 -> 7
  EXPECT_EQ(DeutschePostCheckDigit("55"), 5);  // 65 -> 5
}

}  // namespace
