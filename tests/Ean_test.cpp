// EAN-8, EAN-13 and UPC-A: tables of {entry, expected}, the published
// examples and the boundaries side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/symbology.h"
#include "tests/encoder_expect.h"
#include "tests/face_names.h"

namespace {

using namespace expect;  // NOLINT: the tables' shorthand

// ------------------------------------------------------ EAN-8/13, UPC-A

struct TEanRow {
  int Id;
  std::string Entry;
  TExpect Want;
  const char* Note;
};

TEST(EncodeEan, Table) {
  const TEanRow rows[] = {
      {1, "123456", Blank(), "6"},
      {2, "123456789", Blank(), "9"},
      {3, "1234567890", Blank(), "10"},
      {4, "", Blank(), "empty"},
      {5, "12a4567", Bad('a'), ""},
      {6, "1x3y567", Bad('x'), "odd positions before even ones"},
      {7, "12345678y01", Bad('y'), "UPC-A, letter at 9"},
      {8, " 234567", Bad(' '), "blank as the first of seven"},
      {9, "x23456789012", Bad('x'), "EAN-13 leading non-digit"},
      {10, "1234567890x2", Bad('x'), "EAN-13 at 11"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = EncodeEan(row.Entry, false);
    ExpectOutcome(got, row.Want);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, FullFace(kFacesEan));
      EXPECT_EQ(got.FontSize, 34);
      EXPECT_FALSE(got.HasPlainLine);
    }
  }
}

// Every leading digit chooses its number sets (ISO/IEC 15420, table 3): the
// left half of d00000 00000x in set A (58) or set B (68), position by position.
TEST(EncodeEan, LeadingDigitPatterns) {
  const Codes left[10] = {
      {58, 58, 58, 58, 58, 58}, {58, 58, 68, 58, 68, 68},  // 0 AAAAAA, 1 AABABB
      {58, 58, 68, 68, 58, 68}, {58, 58, 68, 68, 68, 58},  // 2 AABBAB, 3 AABBBA
      {58, 68, 58, 58, 68, 68}, {58, 68, 68, 58, 58, 68},  // 4 ABAABB, 5 ABBAAB
      {58, 68, 68, 68, 58, 58}, {58, 68, 58, 68, 58, 68},  // 6 ABBBAA, 7 ABABAB
      {58, 68, 58, 68, 68, 58}, {58, 68, 68, 58, 68, 58},  // 8 ABABBA, 9 ABBABA
  };
  for (int d = 0; d < 10; ++d) {
    std::string entry = std::string(1, static_cast<char>('0' + d)) + "00000000000";
    auto got = EncodeEan(entry, false);
    ASSERT_EQ(got.Kind, eoBarcode);
    const Codes codes = CodesOf(got.BarText);
    ASSERT_EQ(codes.size(), 16u);
    EXPECT_EQ(codes[0], '0' + d);
    EXPECT_EQ(Codes(codes.begin() + 2, codes.begin() + 8), left[d]) << "leading digit " << d;
  }
}

// The three builders refuse an entry of another length with the empty
// display of a wrong length, and never write past the symbol.
TEST(EncodeEan, BuildersRefuseOtherLengths) {
  using TBuilder = void (*)(std::string_view, bool, TEncodeOutcome&);
  const struct {
    const char* Name;
    TBuilder Build;
    std::size_t Length;
  } builders[] = {{"ean8", ean8, 7}, {"upca", upca, 11}, {"ean13", ean13, 12}};
  const std::string digits = "12345678901234567890";
  for (const auto& builder : builders) {
    for (std::size_t n : {std::size_t{0}, builder.Length - 1, builder.Length + 1, digits.size()}) {
      SCOPED_TRACE(testing::Message() << builder.Name << " on " << n << " digits");
      TEncodeOutcome out;
      out.BarText = "old";
      builder.Build(std::string_view(digits).substr(0, n), false, out);
      EXPECT_EQ(out, TEncodeOutcome{});
    }
  }
  TEncodeOutcome out;
  ean13("400638133393", false, out);
  EXPECT_EQ(out.BarText.size(), 16u) << "the right length still builds";
  ErrTxt(out);
  EXPECT_EQ(out, TEncodeOutcome{});
}

TEST(EncodeEan, DemoFont) { EXPECT_EQ(EncodeEan("2222223", true).FontName, DemoFace(kFacesEan)); }

// UPC-A on its own: 11 digits get their check digit, 12 are a UPC-A typed
// with it, where "ean" takes 12 digits for the first twelve of an EAN-13.
// The UPC-A example everyone cites, 03600029145(2): the left half in set A
// (digit + 10), the right half in set C (digit + 30), guards 34 and 35.
TEST(EncodeUpcA, ElevenOrTwelveDigits) {
  const Codes upc = {34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34};
  const std::string wrong =
      "Pr\xFC"
      "fziffer falsch, richtig ist ";
  const TEanRow rows[] = {
      {1, "03600029145", Bar(upc, ""), "11 digits, check digit 2 appended"},
      {2, "036000291452", Bar(upc, ""), "12: typed with its check digit"},
      {3, "036000291453", Msg(wrong + "2"), "a wrong check digit names the right one"},
      {4, "036000291450", Msg(wrong + "2"), ""},
      {5, "0360002914", Blank(), "10"},
      {6, "0360002914522", Blank(), "13: no EAN-13 here"},
      {7, "", Blank(), "empty"},
      {8, "0360002914x", Bad('x'), ""},
      {9, "03600029145x", Bad('x'), "the check digit itself"},
      {10, "03600x291452", Bad('x'), ""},
      // 3 * (0+6+0+2+1+5) + (3+0+0+9+4) = 58, check 2; every digit once
      {11, "12345678901", Bar({34, 59, 60, 61, 62, 63, 64, 35, 85, 86, 87, 78, 79, 80, 34}, ""),
       "3*(1+3+5+7+9+1) + (2+4+6+8+0) = 98, check 2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    const TEncodeOutcome got = Encode(row.Entry, {.Symbology = TSymbology::UpcA});
    ExpectOutcome(got, row.Want);
    EXPECT_FALSE(got.EntryChanged);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, FullFace(kFacesEan));
      EXPECT_EQ(got.FontSize, 34);
      EXPECT_EQ(ReadableText(TSymbology::UpcA, got), row.Entry.size() == 12 ? row.Entry
                                                     : row.Id == 1          ? "036000291452"
                                                                            : "123456789012");
    }
    if (got.Kind == eoMessage) {
      EXPECT_TRUE(got.ClearString);
    }
  }
  // "ean" keeps its rule: 12 digits are an EAN-13
  EXPECT_EQ(Encode("036000291452", {.Symbology = TSymbology::Ean}).BarText.size(), 16u);
  EXPECT_EQ(Encode("03600029145", {.Symbology = TSymbology::UpcA, .Demo = true}).FontName,
            DemoFace(kFacesEan));
}

// ------------------------------------------------- EAN with check digit

TEST(EncodeEan, TypedWithItsCheckDigit) {
  const std::string pz =
      "Pr\xFC"
      "fziffer falsch, richtig ist ";
  struct {
    int Id;
    std::string Entry;
    TEncodeKind Kind;
    std::string Text;  // message, or the bad character
    Codes Bar;
    const char* Note;
  } rows[] = {
      {1,
       "96385074",
       eoBarcode,
       "",
       {34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34},
       "EAN-8 as 9638507"},
      {2,
       "4006381333931",
       eoBarcode,
       "",
       {52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81, 87, 81, 79, 34},
       "EAN-13 as 400638133393"},
      {3, "96385075", eoMessage, pz + "4", {}, ""},
      {4, "4006381333930", eoMessage, pz + "1", {}, ""},
      {5, "12345678", eoMessage, pz + "0", {}, "3*(1+3+5+7) + (2+4+6) = 60"},
      {6, "1234567890123", eoMessage, pz + "8", {}, "26 + 3*22 = 92"},
      {7, "9638507x", eoConvertError, "x", {}, "the check digit is read last"},
      {8, "x6385074", eoConvertError, "x", {}, ""},
      {9, " 1234567", eoConvertError, " ", {}, "a blank counts: 8 characters"},
      {10, "12345678901234", eoBlank, "", {}, "14: nothing"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    const TEncodeOutcome got = EncodeEan(row.Entry, false);
    EXPECT_EQ(got.Kind, row.Kind);
    EXPECT_EQ(CodesOf(got.BarText), row.Bar);
    if (row.Kind == eoMessage) {
      EXPECT_EQ(got.MessageText, row.Text);
    }
    if (row.Kind == eoConvertError) {
      EXPECT_EQ(std::string(1, static_cast<char>(got.BadChar)), row.Text);
    }
    EXPECT_EQ(got.ClearString, row.Kind == eoMessage) << "a refusal empties the string field";
  }
}

}  // namespace
