// UPC-E, the EAN-2/EAN-5 add-ons and ISBN/ISMN/ISSN: tables of {entry,
// expected}, the published examples first, boundaries side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/addon.h"
#include "encoding/isbn.h"
#include "encoding/symbology.h"
#include "encoding/upce.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"

namespace {

using Codes = std::vector<int>;
using published::CodesOf;

struct TRow {
  int Id;
  std::string Entry;
  Codes Bar;            // empty: no barcode
  std::string Message;  // the refusal, or for a barcode the plain line
  const char* Note;
};

Codes Concat(std::initializer_list<Codes> parts) {
  Codes all;
  for (const Codes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void Check(const TRow& row, const TEncodeOutcome& got) {
  SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Entry << " " << row.Note);
  if (row.Bar.empty()) {
    EXPECT_NE(got.Kind, eoBarcode);
    EXPECT_EQ(got.MessageText, row.Message);
    EXPECT_TRUE(got.BarText.empty());
    return;
  }
  ASSERT_EQ(got.Kind, eoBarcode) << got.MessageText;
  EXPECT_EQ(CodesOf(got.BarText), row.Bar);
  EXPECT_EQ(got.PlainLine, row.Message);
  EXPECT_EQ(got.FontName, FullFace(kFacesEan));
  EXPECT_EQ(got.FontSize, 34);
}

// The EAN face's codes (the character map of the docs): guards, number
// sets A, B, C at 58, 68, 78 + d, the leading digit at 48 + d, the UPC-E
// end guard, its check digit at 88 + d, the add-on gap, guard, separator.
constexpr int G = 34, M = 35, E = 36, Gap = 37, AG = 43, S = 44;
constexpr int A = 58, B = 68, C = 78, L = 48, T = 88;

const Codes kAddOn12 = {Gap, AG, A + 1, S, A + 2};  // 12 mod 4 = 0: AA
// 3 x (5 + 2 + 9) + 9 x (1 + 9) = 138: 8, ABAAB
const Codes kAddOn51299 = {Gap, AG, A + 5, S, B + 1, S, A + 2, S, A + 9, S, B + 9};
// 9783161484100: leading 9, ABBABA
const Codes kIsbn9783161484100 = {L + 9, G,     A + 7, B + 8, B + 3, A + 1, B + 6, A + 1,
                                  M,     C + 4, C + 8, C + 4, C + 1, C + 0, C + 0, G};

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

TEST(EncodeEanAddOn, Table) {
  const Codes ean13 = kIsbn9783161484100;
  // UPC-A 036000291452
  const Codes upca = {G,     A + 0, A + 3, A + 6, A + 0, A + 0, A + 0, M,
                      C + 2, C + 9, C + 1, C + 4, C + 5, C + 2, G};
  const TRow rows[] = {
      {1, "9783161484100 51299", Concat({ean13, kAddOn51299}), "", "EAN-13 and EAN-5, space"},
      {2, "9783161484100+12", Concat({ean13, kAddOn12}), "", "EAN-13 and EAN-2, +"},
      {3, "978316148410 12", Concat({ean13, kAddOn12}), "", "check digit computed"},
      {4, "9783161484100  +  12", Concat({ean13, kAddOn12}), "", "spaces around the +"},
      {5, "03600029145 12", Concat({upca, kAddOn12}), "", "UPC-A"},
      {6, "9783161484100", ean13, "", "no add-on"},
      {7,
       "9783161484101 12",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 0",
       "main number first"},
      {8, "9638507 12", {}, std::string(MessageText(msNoAddOn)), "EAN-8 takes none"},
      {9, "9783161484100 1", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "1 digit"},
      {10, "9783161484100 123456", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "6 digits"},
      {11, "9783161484100 ", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "separator alone"},
  };
  for (const TRow& row : rows) Check(row, Encode(row.Entry, {TSymbology::Ean}));
  const TEncodeOutcome bad = Encode("9783161484100 1x", {TSymbology::Ean});
  EXPECT_EQ(bad.Kind, eoConvertError);
  EXPECT_EQ(bad.BadChar, 'x');
}

// The EAN-5 parities by their sum mod 10, each once: 3 x (d1 + d3 + d5) +
// 9 x d2 over 0d000 ... (ISO/IEC 15420's table).
TEST(EncodeEanAddOn, EveryEan5Parity) {
  const char* parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                            "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
  for (int k = 0; k < 10; ++k) {
    // 9 x d2 = k mod 10 for d2 = 9k mod 10
    const std::string addOn = "0" + std::to_string(9 * k % 10) + "000";
    SCOPED_TRACE(addOn);
    const TEncodeOutcome got = Encode("978316148410+" + addOn, {TSymbology::Ean});
    ASSERT_EQ(got.Kind, eoBarcode);
    const std::string bar = got.BarText.substr(kIsbn9783161484100.size() + 2);
    std::string sets;
    for (std::size_t i = 0; i < bar.size(); i += 2)
      sets += static_cast<unsigned char>(bar[i]) >= B ? 'B' : 'A';
    EXPECT_EQ(sets, parity[k]);
  }
}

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
