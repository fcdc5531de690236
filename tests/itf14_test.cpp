// ITF-14: {entry, expected}; GS1's check digit over 13 digits weighted 3,
// 1, 3, ... from the left.
#include "encoding/itf14.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

constexpr const char* kWrongLength =
    "ITF-14 hat 13 Ziffern, oder 14 mit der Pr\xFC"
    "fziffer";
// 15 40 01 41 28 87 63: codes 51 76 37 77 64 123 99 between start and stop
const std::string kGtin =
    "\x22"
    "3L%M@{c#";

TEST(EncodeItf14, Table) {
  const TRow rows[] = {
      {1, "1540014128876", kGtin, "15400141288763", "sum 97, check 3"},
      {2, "15400141288763", kGtin, "15400141288763", "typed with it"},
      {3, "15400141288760", "",
       "Pr\xFC"
       "fziffer falsch, richtig ist 3",
       "wrong one named"},
      {4, "154001412887", "", kWrongLength, "12 digits"},
      {5, "154001412887630", "", kWrongLength, "15 digits"},
      {6, "1 5400141 28876", "", "Nur Zahlen von 0 - 9 !!", "GS1's spaces"},
      {7, "", "", "Bitte um Eingabe", "empty"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Itf14}), FullFace(kFacesItf14), 30);
}

// bearers frame: the same pairs between the frame's start "!" and stop "~".
TEST(EncodeItf14, Frame) {
  TSymbologyOptions framed{TSymbology::Itf14};
  ASSERT_TRUE(SetValue(framed.Values, voBearers, "frame"));
  const TRow row = {1, "1540014128876", "!3L%M@{c~", "15400141288763", "framed"};
  Check(row, Encode(row.Entry, framed), FullFace(kFacesItf14), 30);
  EXPECT_FALSE(SetValue(framed.Values, voBearers, "box"));
}

}  // namespace
