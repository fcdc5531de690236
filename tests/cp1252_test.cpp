#include "encoding/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  for (int c = 0; c < 256; ++c) {
    auto b = static_cast<unsigned char>(c);
    EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(b)), b) << c;
    std::string utf8, back;
    Cp1252ToUtf8(std::string(1, static_cast<char>(b)), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8, back).What, TUtf8Error::ueNone) << c;
    EXPECT_EQ(back, std::string(1, static_cast<char>(b))) << c;
  }
}

TEST(Cp1252, WhereItDiffersFromLatin1) {
  struct {
    unsigned char Code;
    char32_t Unicode;
  } rows[] = {
      {0x80, U'\u20AC'}, {0x8A, U'\u0160'}, {0x99, U'\u2122'}, {0x9F, U'\u0178'},
      {0x81, U'\u0081'}, {0xA0, U'\u00A0'}, {0xAD, U'\u00AD'}, {0xFF, U'\u00FF'},
  };
  for (const auto& row : rows) EXPECT_EQ(Cp1252ToUnicode(row.Code), row.Unicode) << int(row.Code);
  // Latin-1's C1 controls whose codes Windows-1252 gives to other characters.
  EXPECT_EQ(UnicodeToCp1252(U'\u0080'), std::nullopt);
  EXPECT_EQ(UnicodeToCp1252(U'\u009F'), std::nullopt);
  EXPECT_EQ(UnicodeToCp1252(U'\u0100'), std::nullopt);
  EXPECT_EQ(UnicodeToCp1252(U'\u2192'), std::nullopt);
  EXPECT_EQ(UnicodeToCp1252(U'\U0001F600'), std::nullopt);
}

TEST(Cp1252, Utf8Errors) {
  struct {
    int Id;
    std::string In;
    TUtf8Error::Kind What;
    std::size_t Offset;
    const char* Note;
    std::string Cp1252 = {};  // for ueNone
  } rows[] = {
      {1, "M\xC3\xBCller \xE2\x82\xAC", TUtf8Error::ueNone, 0, "u umlaut and euro sign",
       "M\xFCller \x80"},
      {2, "ab\xC4\x80", TUtf8Error::ueNotInCp1252, 2, "U+0100"},
      {3, "\xE2\x86\x92", TUtf8Error::ueNotInCp1252, 0, "U+2192 arrow"},
      {4, "a\xFF", TUtf8Error::ueInvalidUtf8, 1, "0xFF is never UTF-8"},
      {5, "a\xC3", TUtf8Error::ueInvalidUtf8, 1, "truncated"},
      {6, "\xC0\x80", TUtf8Error::ueInvalidUtf8, 0, "overlong NUL"},
      {7, "\xE0\x80\xAF", TUtf8Error::ueInvalidUtf8, 0, "overlong slash"},
      {8, "\xED\xA0\x80", TUtf8Error::ueInvalidUtf8, 0, "surrogate"},
      {9, "\xF4\x90\x80\x80", TUtf8Error::ueInvalidUtf8, 0, "above U+10FFFF"},
      {10, "x\x80", TUtf8Error::ueInvalidUtf8, 1, "lone continuation byte"},
      {11, "\xF0\x9F\x98\x80", TUtf8Error::ueNotInCp1252, 0, "emoji"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Note);
    std::string out;
    auto e = Utf8ToCp1252(row.In, out);
    EXPECT_EQ(e.What, row.What);
    if (row.What != TUtf8Error::ueNone) {
      EXPECT_EQ(e.Offset, row.Offset);
    } else {
      EXPECT_EQ(out, row.Cp1252);
    }
  }
  std::string out;
  EXPECT_EQ(DescribeUtf8Error(Utf8ToCp1252("ab\xC4\x80", out)),
            "U+0100 at byte 3 is not a Windows-1252 character");
}

}  // namespace

namespace {

// A barcode string leaves barfont with codes 32, 34 and 173 as U+F020,
// U+F022 and U+F0AD, which text engines neither fold, nor take for a
// delimiter, nor hide; in markup code 34 as the quote; every other code as
// its character. U+F020-U+F0FF read back as the codes 0x20-0xFF.
TEST(Cp1252, BarcodeStringsForOtherPrograms) {
  struct {
    unsigned char Code;
    char32_t Plain;
    char32_t Markup;
  } rows[] = {
      {0xAD, U'\uF0AD', U'\uF0AD'}, {0x20, U'\uF020', U'\uF020'}, {0x22, U'\uF022', U'"'},
      {0xA0, U'\u00A0', U'\u00A0'}, {0xAC, U'\u00AC', U'\u00AC'}, {0xAE, U'\u00AE', U'\u00AE'},
      {0x80, U'\u20AC', U'\u20AC'}, {0x41, U'A', U'A'},           {0x21, U'!', U'!'},
      {0x23, U'#', U'#'},           {0x27, U'\'', U'\''},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.Code));
    EXPECT_EQ(BarCodeToUnicode(row.Code), row.Plain);
    EXPECT_EQ(BarCodeToUnicode(row.Code, btMarkup), row.Markup);
  }
  // Code 128 B "AB": start, A, B, check value 102, stop.
  std::string utf8 = "x";
  BarTextToUtf8(
      "\xA2"
      "AB\xAD\xA4",
      utf8);
  EXPECT_EQ(utf8,
            "x\xC2\xA2"
            "AB\xEF\x82\xAD\xC2\xA4");
  // the same past eight bytes, where ASCII goes eight at a time unless a
  // space or a quote stands among them, at either end of the eight
  utf8.clear();
  BarTextToUtf8(
      std::string(9, 'A') + '\xAD' + std::string(9, ' ') + "\"BCDEFGH" + "BCDEFGH\"" + "12345678",
      utf8);
  EXPECT_EQ(
      utf8, std::string(9, 'A') + "\xEF\x82\xAD" +
                [] {
                  std::string spaces;
                  for (int i = 0; i < 9; ++i) spaces += "\xEF\x80\xA0";
                  return spaces;
                }() +
                "\xEF\x80\xA2"
                "BCDEFGHBCDEFGH\xEF\x80\xA2"
                "12345678");
  EXPECT_TRUE(BarTextIsUtf8("ABCDEFGH!#12345678$"));
  for (const char* text : {"ABCDEFGH ", "ABC\"DEFGH", "ABCDEFG\xA0", " ", "\"", "\xAD"})
    EXPECT_FALSE(BarTextIsUtf8(text)) << text;
  utf8 =
      "x\xC2\xA2"
      "AB\xEF\x82\xAD\xC2\xA4";
  std::string back;
  ASSERT_EQ(Utf8ToCp1252(utf8.substr(1), back).What, TUtf8Error::ueNone);
  EXPECT_EQ(back,
            "\xA2"
            "AB\xAD\xA4");

  EXPECT_EQ(UnicodeToCp1252(U'\uF020'), 0x20);
  EXPECT_EQ(UnicodeToCp1252(U'\uF041'), 0x41);
  EXPECT_EQ(UnicodeToCp1252(U'\uF080'), 0x80);
  EXPECT_EQ(UnicodeToCp1252(U'\uF0FF'), 0xFF);
  EXPECT_EQ(UnicodeToCp1252(U'\uF01F'), std::nullopt);
  EXPECT_EQ(UnicodeToCp1252(U'\uF100'), std::nullopt);
}

// A code above 127 anywhere, also on either side of each 64 bytes taken
// at once, makes a text need converting.
TEST(Cp1252, AsciiNeedsNoConversion) {
  EXPECT_TRUE(IsAscii(""));
  EXPECT_TRUE(IsAscii(std::string(200, '\x7F')));
  for (std::size_t length : {1u, 63u, 64u, 65u, 130u}) {
    for (std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
      std::string text(length, 'A');
      text[at] = '\x80';
      EXPECT_FALSE(IsAscii(text)) << length << " " << at;
    }
  }
}

}  // namespace
