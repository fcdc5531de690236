// UPC-E: tables of {entry, expected}, the published examples first,
// boundaries side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/upce.h"
#include "encoding/symbology.h"
#include "tests/ean_rows.h"
#include "tests/face_names.h"

namespace {

using namespace ean_rows;  // NOLINT: the tables' shorthand

TEST(EncodeUpce, Table) {
  // 0 123456, check 5 (UPC-A 012345000065): BAABBA
  const Codes upce01234565 = {L + 0, G, B + 1, A + 2, A + 3, B + 4, B + 5, A + 6, E, T + 5};
  // 0 425261, check 4 (UPC-A 042100005264): BABBAA
  const Codes upce04252614 = {L + 0, G, B + 4, A + 2, B + 5, B + 2, A + 6, A + 1, E, T + 4};
  const TRow rows[] = {
      {1, "01234565", upce01234565, "", "published: number system, 6 digits, check digit"},
      {2, "0123456", upce01234565, "", "check digit computed"},
      {3, "123456", upce01234565, "", "number system 0 understood"},
      {4, "012345000065", upce01234565, "", "UPC-A, last digit 5-9"},
      {5, "01234500006", upce01234565, "", "UPC-A without check digit"},
      {6, "04252614", upce04252614, "", "published"},
      {7, "042100005264", upce04252614, "", "UPC-A, manufacturer 42100: d6 = 1"},
      {8,
       "01234564",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 5",
       "wrong check digit"},
      {9,
       "012345000064",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 5",
       "UPC-A, wrong check digit"},
      {10,
       "036000291452",
       {},
       "Diese UPC-A l\xE4sst sich nicht als UPC-E schreiben",
       "no run of zeros to suppress"},
      {11,
       "036000291453",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 2",
       "the check digit before the suppression"},
      {12, "2123456", {}, "UPC-E hat das Nummernsystem 0 oder 1", "number system 2"},
      {13, "21234500006", {}, "UPC-E hat das Nummernsystem 0 oder 1", "UPC-A of number system 2"},
      {14,
       "12345",
       {},
       "UPC-E: bitte 6, 7 oder 8 Ziffern eingeben, oder eine UPC-A mit 11 oder 12",
       "5"},
      {15,
       "012345678",
       {},
       "UPC-E: bitte 6, 7 oder 8 Ziffern eingeben, oder eine UPC-A mit 11 oder 12",
       "9"},
      {16, "", {}, "Bitte um Eingabe", "empty"},
      {17, "01234565 12", Concat({upce01234565, {AG, A + 1, S, A + 2}}), "",
       "add-on: the check digit's cell is the gap"},
      {20,
       "0111423",
       {},
       "Keine g\xFCltige UPC-E, richtig ist 0110421",
       "01110000042: rule 1 writes it"},
      {21,
       "1607707",
       {},
       "Keine g\xFCltige UPC-E, richtig ist 1607774",
       "16077000007: rule 3 writes it"},
      {18, "01234565+123", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "3-digit add-on"},
      {19, "01234565+", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "empty add-on"},
  };
  for (const TRow& row : rows) Check(row, Encode(row.Entry, {TSymbology::Upce}));
  EXPECT_EQ(Encode("0123456", {.Symbology = TSymbology::Upce, .Demo = true}).FontName,
            DemoFace(kFacesEan));
  EXPECT_EQ(Encode("01234a5", {TSymbology::Upce}).Kind, eoConvertError);
  EXPECT_EQ(Encode("01234a5", {TSymbology::Upce}).BadChar, 'a');
}

TEST(EanReadable, MainNumberAndAddOn) {
  EXPECT_EQ(EanReadable(Encode("0123456+12", {TSymbology::Upce})), "01234565 12");
  EXPECT_EQ(EanReadable(Encode("978316148410 51299", {TSymbology::Ean})), "9783161484100 51299");
  EXPECT_EQ(EanReadable(Encode("03600029145", {TSymbology::Ean})), "036000291452");
  EXPECT_EQ(EanReadable(Encode("9638507 1", {TSymbology::Ean})), "");
}

// Zero suppression both ways: the four rules, in the order they are tried.
TEST(EncodeUpce, ZeroSuppression) {
  const struct {
    const char* UpcA;
    const char* UpcE;  // nullptr: cannot be suppressed
  } rows[] = {
      {"01200000345", "0123450"}, {"01210000345", "0123451"}, {"01220000345", "0123452"},
      {"01230000045", "0123453"}, {"01234000005", "0123454"}, {"01234500004", nullptr},
      {"01234500009", "0123459"}, {"01230000345", nullptr},   {"01200001345", nullptr},
      {"11200000345", "1123450"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.UpcA);
    const std::optional<std::string> got = SuppressZeros(row.UpcA);
    if (row.UpcE == nullptr) {
      EXPECT_FALSE(got);
      continue;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, row.UpcE);
    EXPECT_EQ(ExpandUpce(*got), row.UpcA);
  }
}

}  // namespace
