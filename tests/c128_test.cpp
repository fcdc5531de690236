// Code 128 in its subsets and its symbol values: tables of {entry,
// expected}.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/c128.h"
#include "encoding/symbology.h"
#include "tests/encoder_expect.h"
#include "tests/face_names.h"

namespace {

using namespace expect;  // NOLINT: the tables' shorthand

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

}  // namespace
