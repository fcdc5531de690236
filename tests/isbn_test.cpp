// ISBN, ISMN and ISSN as their EAN-13: tables of {entry, expected}, the
// published examples first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/isbn.h"
#include "encoding/symbology.h"
#include "tests/ean_rows.h"
#include "tests/face_names.h"

namespace {

using namespace ean_rows;  // NOLINT: the tables' shorthand

TEST(EncodeIsbn, Table) {
  const Codes isbn = kIsbn9783161484100;
  // 9770317847001: leading 9, ABBABA
  const Codes issn = {L + 9, G,     A + 7, B + 7, B + 0, A + 3, B + 1, A + 7,
                      M,     C + 8, C + 4, C + 7, C + 0, C + 0, C + 1, G};
  // 9790260000438: leading 9, ABBABA
  const Codes ismn = {L + 9, G,     A + 7, B + 9, B + 0, A + 2, B + 6, A + 0,
                      M,     C + 0, C + 0, C + 0, C + 4, C + 3, C + 8, G};
  const auto same = [](const char* e) { return std::string(e); };
  const TRow rows[] = {
      {1, "978-3-16-148410-0", isbn, same("978-3-16-148410-0"), "published ISBN-13"},
      {2, "9783161484100", isbn, same("9783161484100"), "without hyphens"},
      {3, "978 3 16 148410 0", isbn, same("978 3 16 148410 0"), "with spaces"},
      {4, "ISBN 978-3-16-148410-0", isbn, same("ISBN 978-3-16-148410-0"), "labelled"},
      {5, "3-16-148410-X", isbn, same("3-16-148410-X"), "ISBN-10 with its X"},
      {6, "316148410x", isbn, same("316148410x"), "lower-case x"},
      {7, "978-3-16-148410-0 51299", Concat({isbn, kAddOn51299}), same("978-3-16-148410-0 51299"),
       "price add-on after a space"},
      {8, "3-16-148410-X+12", Concat({isbn, kAddOn12}), same("3-16-148410-X+12"), "after +"},
      {9, "0317-8471", issn, same("0317-8471"), "published ISSN: 977 0317847 00 1"},
      {10, "ISSN 0317-8471", issn, same("ISSN 0317-8471"), "labelled"},
      {11, "979-0-2600-0043-8", ismn, same("979-0-2600-0043-8"), "ISMN"},
      {12, "M-2600-0043-8", ismn, same("M-2600-0043-8"), "ISMN-10"},
      {13,
       "978-3-16-148410-1",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 0",
       "ISBN-13"},
      {14,
       "3-16-148410-0",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist X",
       "ISBN-10"},
      {15,
       "0317-8472",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 1",
       "ISSN"},
      {16,
       "M-2600-0043-9",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 8",
       "ISMN-10"},
      {17, "976-3-16-148410-0", {}, "Keine g\xFCltige ISBN, ISMN oder ISSN", "prefix 976"},
      {18, "3-16-14841-X", {}, "Keine g\xFCltige ISBN, ISMN oder ISSN", "9 characters"},
      {19,
       "978-3-16-148410-0 123",
       {},
       "Keine g\xFCltige ISBN, ISMN oder ISSN",
       "3 digits after the number"},
      {20, "978-3-16-148410-0+123", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "after +"},
      {21, "", {}, "Bitte um Eingabe", "empty"},
      {22, "31614841X0", {}, "Keine g\xFCltige ISBN, ISMN oder ISSN", "X inside"},
  };
  for (const TRow& row : rows) Check(row, Encode(row.Entry, {TSymbology::Isbn}));
}

// The issue variant of an ISSN, and an add-on after it.
TEST(EncodeIsbn, IssnVariantAndAddOn) {
  const struct {
    const char* Entry;
    const char* Ean13;  // the main symbol's digits before the check digit
    const char* AddOn;
  } rows[] = {
      {"0317-8471", "977031784700", ""},
      {"0317-8471 05", "977031784705", ""},       // variant 05
      {"0317-8471 05 12", "977031784705", "12"},  // variant, then add-on
      {"0317-8471+12", "977031784700", "12"},     // add-on alone after +
      {"0317-8471 05+12", "977031784705", "12"},
      {"0317-8471 51299", "977031784700", "51299"},  // 5 digits: an add-on
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Entry);
    const TEncodeOutcome got = Encode(row.Entry, {TSymbology::Isbn});
    ASSERT_EQ(got.Kind, eoBarcode) << got.MessageText;
    const TEncodeOutcome want =
        Encode(std::string(row.Ean13) + (*row.AddOn ? std::string("+") + row.AddOn : ""),
               {TSymbology::Ean});
    EXPECT_EQ(got.BarText, want.BarText);
  }
}

TEST(EncodeIsbn, CheckCharacters) {
  EXPECT_EQ(Isbn10CheckChar("316148410"), 'X');  // 3-16-148410-X
  EXPECT_EQ(Isbn10CheckChar("030640615"), '2');  // 0-306-40615-2
  EXPECT_EQ(IssnCheckChar("0317847"), '1');      // 0317-8471
  EXPECT_EQ(IssnCheckChar("0378595"), '5');      // 0378-5955
}

}  // namespace
