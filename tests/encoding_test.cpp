// Encoders: tables of {entry, options, expected} with the published
// examples and the boundaries side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ean.h"
#include "c128.h"
#include "c25.h"
#include "c39.h"

namespace {

using Codes = std::vector<int>;

Codes CodesOf(std::string_view s) {
  Codes codes;
  for (char c : s) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

std::string Bytes(const Codes& codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

std::string Digits(std::size_t n, char first = '1') {
  std::string s;
  for (std::size_t i = 0; i < n; ++i)
    s += static_cast<char>('0' + (static_cast<std::size_t>(first - '0') + i) % 10);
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
      EXPECT_TRUE(got.BarText.empty() && got.MessageText.empty());
      break;
    case eoConvertError:
      EXPECT_EQ(std::string(1, static_cast<char>(got.BadChar)), want.Text);
      EXPECT_TRUE(got.BarText.empty());
      break;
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
      {1, "ABC-12", Bar({42, 65, 66, 67, 45, 49, 50, 42}, "ABC-12"), "framed by *"},
      {2, "A B", Bar({42, 65, 32, 66, 42}, "A B"), "space is data"},
      {3, "0123456789ABCDEFGH", Bar(CodesOf("*0123456789ABCDEFGH*"), "0123456789ABCDEFGH"),
       "18: longest"},
      {4, "0123456789ABCDEFGHI", Msg("Maximal 18 Stellen !!"), "19: too long"},
      {5, std::string(19, 'a'), Msg("Maximal 18 Stellen !!"), "length before characters"},
      {6, "", Msg("Bitte um Eingabe !!"), "empty"},
      {7, "abc", Blank(), "lower case"},
      {8, "IJKLMNOPQRSTUVWXYZ", Bar(CodesOf("*IJKLMNOPQRSTUVWXYZ*"), "IJKLMNOPQRSTUVWXYZ"), ""},
      {9, "-. $/+%", Bar(CodesOf("*-. $/+%*"), "-. $/+%"), "the seven symbols"},
      {10, "A*B", Blank(), "* would end the symbol early"},
      {11, "A!", Blank(), "! is no Code 39 character"},
      {12, "\"", Blank(), ""},
      {13, "#", Blank(), ""},
      {14, "&'()", Blank(), ""},
      {15, "1,5", Blank(), ""},
      {16, "A:B", Blank(), "58..64 refused"},
      {17, "@", Blank(), ""},
      {18, "A\tB", Blank(), "control character"},
      {19, "\xC4", Blank(), "A umlaut"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = Encode39(row.Entry, false);
    ExpectOutcome(got, row.Want);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, "Code39");
      EXPECT_EQ(got.FontSize, 24);
      EXPECT_TRUE(got.HasPlainLine);
    }
    EXPECT_FALSE(got.ClearString || got.EntryChanged);
  }
}

TEST(Encode39, EveryAdmittedCharacterOnly) {
  const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  for (int c = 0; c < 256; ++c) {
    std::string entry(1, static_cast<char>(c));
    bool admitted = set.find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(Encode39(entry, false).Kind, admitted ? eoBarcode : eoBlank) << "code " << c;
  }
}

TEST(Encode39, DemoFont) { EXPECT_EQ(Encode39("ABC", true).FontName, "Demo39"); }

// ---------------------------------------------------- Interleaved 2 of 5

struct T25Row {
  int Id;
  std::string Entry;
  TExpect Want;
  const char* Note;
};

TEST(Encode2of5, Table) {
  const T25Row rows[] = {
      {1, "12345", Bar({34, 48, 70, 86, 35}, "123450"), "odd: 0 appended to a copy"},
      {2, "12345670", Bar({34, 48, 70, 92, 106, 35}, "12345670"), ""},
      {3, "89", Bar({34, 125, 35}, "89"), "last pair of v + 36"},
      {4, "90", Bar({34, 160, 35}, "90"), "first pair of v + 70"},
      {5, "99", Bar({34, 169, 35}, "99"), ""},
      {6, "0", Bar({34, 36, 35}, "00"), ""},
      {7, "2222223", Bar({34, 58, 58, 58, 66, 35}, "22222230"), "initial entry"},
      {8, "22222237", Bar({34, 58, 58, 58, 73, 35}, "22222237"), "initial entry with check digit"},
      {9, Digits(25), Bar({}, Digits(25) + "0"), "25: longest (bar checked below)"},
      {10, Digits(26), Msg("Maximal 25 Stellen !!"), "26: too long"},
      {11, std::string(26, 'x'), Msg("Maximal 25 Stellen !!"), "length before digits"},
      {12, "", Msg("Bitte um Eingabe"), "no exclamation marks"},
      {13, "12a4", Msg("Nur Zahlen von 0 - 9 !!"), ""},
      {14, " 12", Msg("Nur Zahlen von 0 - 9 !!"), "blank is no digit"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = Encode2of5(row.Entry, false, false);
    if (row.Id == 9) {
      EXPECT_EQ(got.Kind, eoBarcode);
      EXPECT_EQ(got.BarText.size(), 15u);  // start, 13 pairs, stop
      EXPECT_EQ(got.PlainLine, row.Want.Text);
      continue;
    }
    ExpectOutcome(got, row.Want);
    EXPECT_FALSE(got.EntryChanged);
  }
}

TEST(Encode2of5, EveryPair) {
  for (int v = 0; v < 100; ++v) {
    std::string entry = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    int code = v <= 89 ? v + 36 : v + 70;
    EXPECT_EQ(CodesOf(Encode2of5(entry, false, false).BarText), Codes({34, code, 35})) << entry;
  }
}

TEST(Encode2of5, Fonts) {
  struct {
    bool Demo, Post;
    std::string_view Font;
  } rows[] = {
      {false, false, "2/5 Interleaved"},
      {true, false, "2/5 Demo"},
      {false, true, "2/5 POST"},
      {true, true, "2/5 PODemo"},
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
      {1, "1234567", R::cdNewEntry, "12345670", "3*(1+3+5+7) + (2+4+6) = 60"},
      {2, "123", R::cdNewEntry, "1236", "3*(1+3) + 2 = 14"},
      {3, "2222223", R::cdNewEntry, "22222237", ""},
      {4, "5", R::cdNewEntry, "55", "15 -> 5"},
      {5, "0", R::cdNewEntry, "00", "10 - 0 = 10 -> 0"},
      {6, Digits(25), R::cdNewEntry, Digits(25) + "7", "no length limit: 3*59 + 46 = 223"},
      {7, "12", R::cdNoChange, "", "even"},
      {8, "", R::cdNoChange, "", "empty is even"},
      {9, "1a", R::cdNoChange, "", "even: not even read"},
      {10, "1a3", R::cdConvertError, "a", ""},
      {11, "1ab", R::cdConvertError, "b", "odd positions first"},
      {12, "x2y", R::cdConvertError, "x", ""},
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
  bool EntryChanged;
  const char* Note;
};

TEST(Encode128, Table) {
  const T128Row rows[] = {
      {1, cvB, "ABC", Bar({162, 65, 66, 67, 33, 164}, "ABC"), false,
       "104 + 33 + 2*34 + 3*35 = 310, 310 % 103 = 1"},
      {2, cvA, "ABC", Bar({161, 65, 66, 67, 32, 164}, "ABC"), false, "309 % 103 = 0"},
      {3, cvA, "AIM", Bar({161, 65, 73, 77, 76, 164}, "AIM"), false,
       "103 + 33 + 2*41 + 3*45 = 353, % 103 = 44"},
      {4, cvB, "AIM", Bar({162, 65, 73, 77, 77, 164}, "AIM"), false, "354 % 103 = 45"},
      {5, cvA, "abc", Bar({161, 97, 98, 99, 121, 164}, "abc"), false,
       "A takes lower case as it is: 501 % 103 = 89"},
      {6, cvC, "1234", Bar({163, 44, 66, 114, 164}, "1234"), false,
       "105 + 12 + 2*34 = 185, % 103 = 82"},
      {7, cvC, "123", Bar({163, 44, 62, 106, 164}, "1230"), true, "odd: padded in the entry"},
      {8, cvC, "9999", Bar({163, 170, 170, 125, 164}, "9999"), false, "pairs above 94 are v + 71"},
      {9, cvC, "5", Bar({163, 82, 84, 164}, "50"), true, ""},
      {10, cvC, "12A", Msg("Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben"), false,
       "no write-back on failure"},
      {11, cvC, "", Msg("Bitte um Eingabe"), false, ""},
      {12, cvC, Digits(50), Bar({}, Digits(50)), false, "50 digits: 25 pairs (bar checked below)"},
      {13, cvC, Digits(51), Msg("Maximal 25 Stellen !!"), false,
       "51: padded to 26 pairs, entry kept"},
      {14, cvC, Digits(52), Msg("Maximal 25 Stellen !!"), false, ""},
      {15, cvC, Digits(59) + "A", Msg("Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben"), false,
       "digits before length"},
      {16, cvB, Digits(25), Bar({}, Digits(25)), false, "25: longest (bar checked below)"},
      {17, cvB, Digits(26), Msg("Maximal 25 Stellen !!"), false, "26: too long"},
      {18, cvB, "", Msg("Bitte um Eingabe"), false, ""},
      {19, cvEan128, "", Bar({162, 165, 32, 164}, ""), false, "FNC1 is value 102: 206 % 103 = 0"},
      {20, cvEan128, "10", Bar({162, 165, 49, 48, 114, 164}, "10"), false,
       "104 + 102 + 2*17 + 3*16 = 288, % 103 = 82"},
      {21, cvEan128, Digits(24), Bar({}, Digits(24)), false, "24 plus prefix: longest"},
      {22, cvEan128, Digits(25), Msg("Maximal 25 Stellen !!"), false, "25 plus prefix: too long"},
      {23, cvB, "M\xFCller", Msg("Das 2. Zeichen ist im Code 128 nicht darstellbar"), false,
       "u umlaut"},
      {24, cvB, "\t\t\t", Msg("Das 1. Zeichen ist im Code 128 nicht darstellbar"), false,
       "control characters"},
      {25, cvA, "AB\x7F", Msg("Das 3. Zeichen ist im Code 128 nicht darstellbar"), false, "DEL"},
      {26, cvEan128, "1\xA5", Msg("Das 2. Zeichen ist im Code 128 nicht darstellbar"), false,
       "a typed FNC1 prefix"},
      {27, cvB, "\xA1", Msg("Das 1. Zeichen ist im Code 128 nicht darstellbar"), false, "start A"},
      {28, cvB, "A\xA4", Msg("Das 2. Zeichen ist im Code 128 nicht darstellbar"), false, "stop"},
      {29, cvB, "\xAE", Msg("Das 1. Zeichen ist im Code 128 nicht darstellbar"), false,
       "174: first above the function characters"},
      {30, cvB, "\xA6\xAD", Bar({162, 166, 173, 126, 164}, "\xA6\xAD"), false,
       "function characters 95 and 102: 104 + 95 + 204 = 403, % 103 = 94"},
      {31, cvB, std::string(26, '\t'), Msg("Maximal 25 Stellen !!"), false,
       "length before characters"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = Encode128(row.Entry, false, row.Variant);
    if (row.Want.Kind == eoBarcode && row.Want.Bar.empty()) {
      EXPECT_EQ(got.Kind, eoBarcode);
      EXPECT_EQ(got.PlainLine, row.Want.Text);
    } else {
      ExpectOutcome(got, row.Want);
    }
    EXPECT_EQ(got.EntryChanged, row.EntryChanged);
    if (row.EntryChanged) {
      EXPECT_EQ(got.NewEntry, got.PlainLine);
    }
    EXPECT_EQ(got.ClearString, row.Variant == cvC);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, "Code128");
      EXPECT_EQ(got.FontSize, 44);
    }
  }
}

TEST(Encode128, DemoFont) { EXPECT_EQ(Encode128("ABC", true, cvB).FontName, "DemoCode128"); }

// The check character over every value 0..102: one data character of
// value d after Start B gives (104 + d) % 103.
TEST(Encode128, CheckCharacterCoversEveryValue) {
  for (int d = 0; d <= 102; ++d) {
    if (d == 102) continue;  // FNC1 typed in variant B is value 102 as well
    unsigned char c =
        d <= 94 ? static_cast<unsigned char>(d + 32) : static_cast<unsigned char>(d + 71);
    auto got = Encode128(std::string(1, static_cast<char>(c)), false, cvB);
    ASSERT_EQ(got.Kind, eoBarcode) << d;
    int r = (104 + d) % 103;
    EXPECT_EQ(static_cast<unsigned char>(got.BarText[2]), ValueChar128(r)) << d;
  }
}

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
      {1, "9638507", Bar({34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34}, ""), "EAN-8, check 4"},
      {2, "2222223", Bar({34, 60, 60, 60, 60, 35, 80, 80, 81, 85, 34}, ""),
       "initial entry, check 7"},
      {3, "400638133393", Bar({52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81, 87, 81, 79, 34}, ""),
       "EAN-13, check 1"},
      {4, "629104150021", Bar({54, 34, 60, 77, 69, 68, 62, 59, 35, 83, 78, 78, 80, 79, 81, 34}, ""),
       "GS1 example: check 3, pattern ABBBAA"},
      {5, "03600029145", Bar({34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34}, ""),
       "UPC-A, check 2"},
      {6, "123456", Blank(), "6"},
      {7, "12345678", Blank(), "8"},
      {8, "123456789", Blank(), "9"},
      {9, "1234567890", Blank(), "10"},
      {10, "1234567890123", Blank(), "13"},
      {11, "", Blank(), "empty"},
      {12, " 1234567", Blank(), "a blank counts"},
      {13, "12a4567", Bad('a'), ""},
      {14, "1x3y567", Bad('x'), "odd positions before even ones"},
      {15, "12345678y01", Bad('y'), "UPC-A, letter at 9"},
      {16, " 234567", Bad(' '), "blank as the first of seven"},
      {17, "x23456789012", Bad('x'), "EAN-13 leading non-digit"},
      {18, "1234567890x2", Bad('x'), "EAN-13 at 11"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    auto got = EncodeEan(row.Entry, false);
    ExpectOutcome(got, row.Want);
    if (got.Kind == eoBarcode) {
      EXPECT_EQ(got.FontName, "EAN");
      EXPECT_EQ(got.FontSize, 34);
      EXPECT_FALSE(got.HasPlainLine);
    }
  }
}

// Every leading digit chooses its number-set pattern (ISO/IEC 15420): the
// left half of d00000 00000x is set A (58) or set B (68) per letter.
TEST(EncodeEan, LeadingDigitPatterns) {
  const char* patterns[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                            "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
  for (int d = 0; d < 10; ++d) {
    std::string entry = std::string(1, static_cast<char>('0' + d)) + "00000000000";
    auto got = EncodeEan(entry, false);
    ASSERT_EQ(got.Kind, eoBarcode);
    EXPECT_EQ(got.BarText[0], '0' + d);
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(got.BarText[2 + static_cast<std::size_t>(k)], patterns[d][k] == 'A' ? 58 : 68)
          << d << " " << k;
  }
}

TEST(EncodeEan, DemoFont) { EXPECT_EQ(EncodeEan("2222223", true).FontName, "DemoEAN"); }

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
