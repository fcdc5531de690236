// Encoders: tables of {entry, options, expected} with the published
// examples and the boundaries side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"

namespace {

using Codes = std::vector<int>;

using published::CodesOf;

std::string Bytes(const Codes& codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

// What a row expects: a barcode (codes, plain line), a message, an empty
// display or a conversion error.
struct TExpect {
  TEncodeKind Kind;
  Codes Bar = {};
  std::string Text = {};  // plain line, message, or the bad character
};
TExpect Bar(Codes codes, std::string plain) {
  return {eoBarcode, std::move(codes), std::move(plain)};
}
TExpect Msg(std::string text) { return {eoMessage, {}, std::move(text)}; }
TExpect Blank() { return {eoBlank}; }
TExpect Bad(char c) { return {eoConvertError, {}, std::string(1, c)}; }

void ExpectOutcome(const TEncodeOutcome& got, const TExpect& want) {
  EXPECT_EQ(got.Kind, want.Kind);
  switch (want.Kind) {
    case eoBarcode:
      EXPECT_EQ(CodesOf(got.BarText), want.Bar);
      EXPECT_EQ(got.PlainLine, want.Text);
      break;
    case eoMessage:
      EXPECT_EQ(got.MessageText, want.Text);
      EXPECT_TRUE(got.BarText.empty());
      break;
    case eoBlank:
      EXPECT_TRUE(got.BarText.empty());
      EXPECT_TRUE(got.MessageText.empty());
      break;
    case eoConvertError:
      EXPECT_EQ(std::string(1, static_cast<char>(got.BadChar)), want.Text);
      EXPECT_TRUE(got.BarText.empty());
      break;
  }
}

// ----------------------------------------------------- published examples

TEST(PublishedExamples, Encoders) {
  for (const published::TExample& example : published::Examples()) {
    SCOPED_TRACE(testing::Message() << example.Entry << " " << example.Note);
    const TSymbology symbology = example.Options.Symbology;
    const TEncodeOutcome got = Encode(example.Entry, example.Options);
    ASSERT_EQ(got.Kind, eoBarcode);
    EXPECT_EQ(CodesOf(got.BarText), example.Codes);
    // The faces that draw their digits have no plain line, but for the
    // ISBN, ISMN or ISSN as typed above the symbol; another plain line is
    // what the symbol holds; for GS1 data, the element string as typed,
    // brackets and all.
    const bool drawsDigits = RowOf(symbology).Faces == &kFacesEan && symbology != TSymbology::Isbn;
    EXPECT_EQ(got.HasPlainLine, !drawsDigits);
    if (got.HasPlainLine) {
      EXPECT_EQ(got.PlainLine, example.Readable);
    }
    EXPECT_EQ(ReadableText(symbology, got), example.Readable);
    // A padded entry or one with its check digit is the new entry (of the
    // windows, Code 128 C writes it back, the check-digit button too).
    const bool written =
        (symbology == TSymbology::Code128C || symbology == TSymbology::Interleaved2of5) &&
        example.Entry != example.Readable;
    EXPECT_EQ(got.EntryChanged, written);
    EXPECT_EQ(got.NewEntry, written ? example.Readable : "");
    // A row's window is its symbology's, or none.
    EXPECT_TRUE(example.Window == RowOf(symbology).Window ||
                example.Window == TSymbologyWindow::swNone);
    EXPECT_EQ(got.ClearString, symbology == TSymbology::Code128C);
    TSymbologyOptions demo = example.Options;
    demo.Demo = true;
    EXPECT_EQ(Encode(example.Entry, demo).BarText, got.BarText) << "demo face, same string";
  }
}

// ---------------------------------------------------------------- Code 39

struct T39Row {
  int Id;
  std::string Entry;
  TExpect Want;
  const char* Note;
};

TEST(Encode39, Table) {
  const T39Row rows[] = {
      {1, "0123456789ABCDEFGH", Bar(CodesOf("*0123456789ABCDEFGH*"), "0123456789ABCDEFGH"),
       "18: longest"},
      {2, "0123456789ABCDEFGHI", Msg("Maximal 18 Stellen !!"), "19: too long"},
      {3, std::string(19, 'a'), Msg("Maximal 18 Stellen !!"), "length before characters"},
      {4, "", Msg("Bitte um Eingabe !!"), "empty"},
      {5, "abc", Blank(), "lower case"},
      {6, "IJKLMNOPQRSTUVWXYZ", Bar(CodesOf("*IJKLMNOPQRSTUVWXYZ*"), "IJKLMNOPQRSTUVWXYZ"), ""},
      {7, "-. $/+%", Bar(CodesOf("*-. $/+%*"), "-. $/+%"), "the seven symbols"},
      {8, "A*B", Blank(), "* would end the symbol early"},
      {9, "A!", Blank(), "! is no Code 39 character"},
      {10, "\"", Blank(), ""},
      {11, "#", Blank(), ""},
      {12, "&'()", Blank(), ""},
      {13, "1,5", Blank(), ""},
      {14, "A:B", Blank(), "58..64 refused"},
      {15, "@", Blank(), ""},
      {16, "A\tB", Blank(), "control character"},
      {17, "\xC4", Blank(), "A umlaut"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = Encode39(row.Entry, false);
    ExpectOutcome(got, row.Want);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, FullFace(kFaces39));
      EXPECT_EQ(got.FontSize, 24);
      EXPECT_TRUE(got.HasPlainLine);
    }
    EXPECT_FALSE(got.ClearString);
    EXPECT_FALSE(got.EntryChanged);
  }
}

// The 43 data characters of ISO/IEC 16388 by code: space, $ % + - . /, the
// digits and the capitals. Every other single character is refused.
TEST(Encode39, EveryAdmittedCharacterOnly) {
  std::vector<int> admitted = {32, 36, 37, 43, 45, 46, 47};
  for (int c = 48; c <= 57; ++c) admitted.push_back(c);
  for (int c = 65; c <= 90; ++c) admitted.push_back(c);
  std::vector<int> got;
  for (int c = 0; c < 256; ++c)
    if (Encode39(std::string(1, static_cast<char>(c)), false).Kind == eoBarcode) got.push_back(c);
  EXPECT_EQ(got, admitted);
}

TEST(Encode39, DemoFont) { EXPECT_EQ(Encode39("ABC", true).FontName, DemoFace(kFaces39)); }

// ---------------------------------------------------- Interleaved 2 of 5

struct T25Row {
  int Id;
  std::string Entry;
  TExpect Want;
  const char* Note;
};

TEST(Encode2of5, Table) {
  const T25Row rows[] = {
      {1, "00", Bar({34, 36, 35}, "00"), "first pair"},
      {2, "01", Bar({34, 37, 35}, "01"), ""},
      {3, "88", Bar({34, 124, 35}, "88"), ""},
      {4, "89", Bar({34, 125, 35}, "89"), "last pair of v + 36"},
      {5, "90", Bar({34, 160, 35}, "90"), "first pair of v + 70"},
      {6, "91", Bar({34, 161, 35}, "91"), ""},
      {7, "99", Bar({34, 169, 35}, "99"), "last pair"},
      {8, "0", Bar({34, 36, 35}, "00"), "odd: padded copy"},
      {9, "1234567890123456789012345",
       Bar({34, 48, 70, 92, 114, 160, 48, 70, 92, 114, 160, 48, 70, 86, 35},
           "12345678901234567890123450"),
       "25: longest, padded to 13 pairs"},
      {10, "12345678901234567890123456", Msg("Maximal 25 Stellen !!"), "26: too long"},
      {11, std::string(26, 'x'), Msg("Maximal 25 Stellen !!"), "length before digits"},
      {12, "", Msg("Bitte um Eingabe"), "no exclamation marks"},
      {13, "12a4", Msg("Nur Zahlen von 0 - 9 !!"), ""},
      {14, " 12", Msg("Nur Zahlen von 0 - 9 !!"), "blank is no digit"},
      {15, "1234567:", Msg("Nur Zahlen von 0 - 9 !!"), "':' follows '9', eight characters"},
      {16, "123456789/", Msg("Nur Zahlen von 0 - 9 !!"), "'/' precedes '0', in the last eight"},
      {17, "12*4567890", Msg("Nur Zahlen von 0 - 9 !!"), "'*' is 0x2A: 0x2A + 6 = 0x30"},
      {18, "1234567890\xFF", Msg("Nur Zahlen von 0 - 9 !!"), "0xFF + 6 carries"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = Encode2of5(row.Entry, false, false);
    ExpectOutcome(got, row.Want);
    EXPECT_FALSE(got.EntryChanged);
  }
}

TEST(Encode2of5, Fonts) {
  struct {
    bool Demo, Post;
    std::string_view Font;
  } rows[] = {
      {false, false, FullFace(kFaces2of5)},
      {true, false, DemoFace(kFaces2of5)},
      {false, true, FullFace(kFaces2of5Post)},
      {true, true, DemoFace(kFaces2of5Post)},
  };
  for (const auto& row : rows) {
    auto got = Encode2of5("1234", row.Demo, row.Post);
    EXPECT_EQ(got.FontName, row.Font);
    EXPECT_EQ(got.FontSize, 30);
    EXPECT_EQ(CodesOf(got.BarText), Codes({34, 48, 70, 35}));
  }
}

TEST(CheckDigit2of5, Table) {
  using R = TCheckDigitResult;
  struct {
    int Id;
    std::string Entry;
    R::Kind What;
    std::string Result;  // new entry or bad character
    const char* Note;
  } rows[] = {
      {1, "123", R::cdNewEntry, "1236", "3*(1+3) + 2 = 14"},
      {2, "5", R::cdNewEntry, "55", "15 -> 5"},
      {3, "0", R::cdNewEntry, "00", "10 - 0 = 10 -> 0"},
      {4, "1234567890123456789012345", R::cdNewEntry, "12345678901234567890123457",
       "no length limit: 3*59 + 46 = 223"},
      {5, "12", R::cdNoChange, "", "even"},
      {6, "", R::cdNoChange, "", "empty is even"},
      {7, "1a", R::cdNoChange, "", "even: not even read"},
      {8, "1a3", R::cdConvertError, "a", ""},
      {9, "1ab", R::cdConvertError, "b", "odd positions first"},
      {10, "x2y", R::cdConvertError, "x", ""},
      {11, "1a345678b01", R::cdConvertError, "b", "odd positions first, also further on"},
      {12, "12 45", R::cdConvertError, " ", "below '0'"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = CheckDigit2of5(row.Entry);
    EXPECT_EQ(got.What, row.What);
    if (row.What == R::cdNewEntry) {
      EXPECT_EQ(got.NewEntry, row.Result);
    }
    if (row.What == R::cdConvertError) {
      EXPECT_EQ(std::string(1, static_cast<char>(got.BadChar)), row.Result);
    }
  }
}

// --------------------------------------------------------------- Code 128

struct T128Row {
  int Id;
  TCode128Variant Variant;
  std::string Entry;
  TExpect Want;
  const char* Note;
};

TEST(Encode128, Table) {
  const std::string c50 = "12345678901234567890123456789012345678901234567890";
  const T128Row rows[] = {
      {1, cvA, "AIM", Bar({161, 65, 73, 77, 76, 164}, "AIM"),
       "103 + 33 + 2*41 + 3*45 = 353, % 103 = 44"},
      {2, cvB, "AIM", Bar({162, 65, 73, 77, 77, 164}, "AIM"), "354 % 103 = 45"},
      {3, cvA, "abc", Bar({161, 97, 98, 99, 121, 164}, "abc"),
       "A takes lower case as it is: 501 % 103 = 89"},
      {4, cvC, "12A", Msg("Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben"),
       "no write-back on failure"},
      {5, cvC, "", Msg("Bitte um Eingabe"), ""},
      {6, cvC, c50,
       Bar({163, 44,  66, 88, 110, 122, 44,  66, 88, 110, 122, 44,  66, 88,
            110, 122, 44, 66, 88,  110, 122, 44, 66, 88,  110, 122, 44, 164},
           c50),
       "50 digits, 25 pairs: 105 + 18550 = 18655, % 103 = 12"},
      {7, cvC, c50 + "1", Msg("Maximal 25 Stellen !!"), "51: padded to 26 pairs, entry kept"},
      {8, cvC, c50 + "12", Msg("Maximal 25 Stellen !!"), ""},
      {9, cvC, c50 + "123456789A", Msg("Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben"),
       "digits before length"},
      {10, cvB, "1234567890123456789012345",
       Bar({162, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 49, 50,  51,
            52,  53, 54, 55, 56, 57, 48, 49, 50, 51, 52, 53, 119, 164},
           "1234567890123456789012345"),
       "25: longest; 6679 % 103 = 87"},
      {11, cvB, "12345678901234567890123456", Msg("Maximal 25 Stellen !!"), "26: too long"},
      {12, cvB, "", Msg("Bitte um Eingabe"), ""},
      {13, cvEan128, "", Bar({162, 165, 32, 164}, ""), "FNC1 is value 102: 206 % 103 = 0"},
      {14, cvEan128, "10", Bar({162, 165, 49, 48, 114, 164}, "10"),
       "104 + 102 + 2*17 + 3*16 = 288, % 103 = 82"},
      {15, cvEan128, "123456789012345678901234",
       Bar({162, 165, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 49, 50,
            51,  52,  53, 54, 55, 56, 57, 48, 49, 50, 51, 52, 77, 164},
           "123456789012345678901234"),
       "24 plus prefix: longest; 6740 % 103 = 45"},
      {16, cvEan128, "1234567890123456789012345", Msg("Maximal 25 Stellen !!"),
       "25 plus prefix: too long"},
      {17, cvB, "M\xFCller", Msg("Das 2. Zeichen ist im Code 128 nicht darstellbar"), "u umlaut"},
      {18, cvB, "\t\t\t", Msg("Das 1. Zeichen ist im Code 128 nicht darstellbar"),
       "control characters"},
      {19, cvA, "AB\x7F", Msg("Das 3. Zeichen ist im Code 128 nicht darstellbar"), "DEL"},
      {20, cvEan128, "1\xA5", Msg("Das 2. Zeichen ist im Code 128 nicht darstellbar"),
       "a typed FNC1 prefix"},
      {21, cvB, "\xA1", Msg("Das 1. Zeichen ist im Code 128 nicht darstellbar"), "start A"},
      {22, cvB, "A\xA4", Msg("Das 2. Zeichen ist im Code 128 nicht darstellbar"), "stop"},
      {23, cvB, "\xAE", Msg("Das 1. Zeichen ist im Code 128 nicht darstellbar"),
       "174: first above the function characters"},
      {24, cvB, "\xA6\xAD", Bar({162, 166, 173, 126, 164}, "\xA6\xAD"),
       "function characters 95 and 102: 104 + 95 + 204 = 403, % 103 = 94"},
      {25, cvB, std::string(26, '\t'), Msg("Maximal 25 Stellen !!"), "length before characters"},
      // One data character of value d after Start B: check (104 + d) % 103.
      {26, cvB, " ", Bar({162, 32, 33, 164}, " "), "d = 0: check 1"},
      {27, cvB, "}", Bar({162, 125, 126, 164}, "}"), "d = 93: check 94, the last of v + 32"},
      {28, cvB, "~", Bar({162, 126, 166, 164}, "~"), "d = 94: check 95, the first of v + 71"},
      {29, cvB, "\xA6", Bar({162, 166, 167, 164}, "\xA6"), "d = 95: check 96"},
      {30, cvB, "\xAC", Bar({162, 172, 173, 164}, "\xAC"), "d = 101: check 102, the last"},
      {31, cvB, "\xAD", Bar({162, 173, 32, 164}, "\xAD"), "d = 102: 206 % 103 = 0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = Encode128(row.Entry, false, row.Variant);
    ExpectOutcome(got, row.Want);
    EXPECT_FALSE(got.EntryChanged);  // write-back: the padded published examples
    EXPECT_EQ(got.NewEntry, "");
    EXPECT_EQ(got.ClearString, row.Variant == cvC);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, FullFace(kFaces128));
      EXPECT_EQ(got.FontSize, 44);
    }
  }
}

TEST(Encode128, DemoFont) { EXPECT_EQ(Encode128("ABC", true, cvB).FontName, DemoFace(kFaces128)); }

TEST(Code128Values, SymbolValueAndValueChar) {
  struct {
    unsigned char Code;
    int Value;
  } values[] = {{32, 0}, {126, 94}, {165, 102}, {166, 95}, {173, 102}, {9, -23}, {200, 129}};
  for (const auto& v : values) EXPECT_EQ(SymbolValue128(v.Code), v.Value) << int(v.Code);

  struct {
    int Value;
    int Code;
  } chars[] = {{0, 32},  {94, 126}, {95, 166},  {102, 173},
               {-1, 31}, {-32, 0},  {-33, 255}, {-102, 186}};
  for (const auto& c : chars) EXPECT_EQ(ValueChar128(c.Value), c.Code) << c.Value;
}

TEST(Code128Values, CodeC) {
  EXPECT_EQ(CodeC("0094"), std::optional<std::string>(Bytes({32, 126})));
  EXPECT_EQ(CodeC("9599"), std::optional<std::string>(Bytes({166, 170})));
  EXPECT_EQ(CodeC(""), std::optional<std::string>(""));
  EXPECT_EQ(CodeC("1a"), std::nullopt);
  EXPECT_EQ(CodeC("123"), std::nullopt) << "an odd count of digits has no last pair";
}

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

// Outside the windows an odd entry that Code 128 C or 2 of 5 would pad is
// refused when the entry is kept, naming the ways out; Pad asks for the
// windows' padding, and any padding is the new entry.
TEST(KeepEntry, OddEntriesAreRefusedOrPaddedOnRequest) {
  const std::string c128 =
      "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder Code "
      "128 AUTO w\xE4hlen";
  const std::string odd2of5 =
      "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder die "
      "Pr\xFC"
      "fziffer anh\xE4ngen";
  const struct {
    TSymbologyOptions Options;
    std::string Entry;
    TEncodeKind Kind;
    std::string Message;   // eoMessage
    std::string NewEntry;  // eoBarcode: empty when unchanged
    const char* Note;
  } rows[] = {
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true}, "1234567", eoMessage, c128, "", ""},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true}, "1", eoMessage, c128, "", "one"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true}, "123456", eoBarcode, "", "", "even"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true, .Pad = true},
       "12345",
       eoBarcode,
       "",
       "123450",
       "padded on request"},
      {{.Symbology = TSymbology::Code128C}, "12345", eoBarcode, "", "123450", "the windows' rule"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true},
       "123A5",
       eoMessage,
       "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben",
       "",
       "digits first"},
      {{.Symbology = TSymbology::Code128C, .KeepEntry = true},
       std::string(51, '1'),
       eoMessage,
       "Maximal 25 Stellen !!",
       "",
       "length first"},
      {{.Symbology = TSymbology::Interleaved2of5, .KeepEntry = true},
       "12345",
       eoMessage,
       odd2of5,
       "",
       ""},
      {{.Symbology = TSymbology::Interleaved2of5, .Post = true, .KeepEntry = true},
       "1",
       eoMessage,
       odd2of5,
       "",
       "post-code faces alike"},
      {{.Symbology = TSymbology::Interleaved2of5, .KeepEntry = true, .Pad = true},
       "12345",
       eoBarcode,
       "",
       "123450",
       "padded on request"},
      {{.Symbology = TSymbology::Interleaved2of5},
       "12345",
       eoBarcode,
       "",
       "123450",
       "the windows' rule, said"},
      {{.Symbology = TSymbology::Interleaved2of5, .CheckDigit = true, .KeepEntry = true},
       "12345",
       eoBarcode,
       "",
       "123457",
       "the check digit: 3*(1+3+5) + (2+4) = 33"},
      {{.Symbology = TSymbology::Interleaved2of5, .KeepEntry = true},
       "12a45",
       eoMessage,
       "Nur Zahlen von 0 - 9 !!",
       "",
       "digits first"},
      {{.Symbology = TSymbology::Code128B, .KeepEntry = true},
       "12345",
       eoBarcode,
       "",
       "",
       "no padding elsewhere"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Entry << " " << row.Note);
    const TEncodeOutcome got = Encode(row.Entry, row.Options);
    ASSERT_EQ(got.Kind, row.Kind) << got.MessageText;
    EXPECT_EQ(got.MessageText, row.Message);
    EXPECT_EQ(got.EntryChanged, !row.NewEntry.empty());
    EXPECT_EQ(got.NewEntry, row.NewEntry);
    if (row.Kind == eoMessage) {
      EXPECT_EQ(got.ClearString, row.Options.Symbology == TSymbology::Code128C)
          << "as the symbology's other refusals";
    }
  }
}

// Reusing one outcome gives what a fresh one gives, whatever came before.
TEST(Outcome, ReuseIsClean) {
  TEncodeOutcome reused;
  Encode128("123", false, cvC, reused);
  EncodeEan("12a4567", false, reused);
  Encode2of5("12345", true, true, reused);
  EXPECT_EQ(reused, Encode2of5("12345", true, true));
  Encode128("5", false, cvC, reused);
  Encode39("ABC", false, reused);
  EXPECT_EQ(reused, Encode39("ABC", false));
}

TEST(Outcome, ConvertErrorText) {
  EXPECT_EQ(ConvertErrorText('x'), "'x' ist kein g\xFCltiger Integerwert.");
}

}  // namespace
