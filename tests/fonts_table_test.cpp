// The table of faces (fonts/faces.py, as the generated "fonts/faces.h"):
// the faces and sizes as the program names them, and the encoders' codes
// held against the character maps the fonts are built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "encoding/codabar.h"
#include "encoding/symbology.h"
#include "encoding/upce.h"
#include "fonts/faces.h"
#include "tests/row_cases.h"

namespace {

using namespace charmap;

std::string Codes(std::initializer_list<int> codes) {
  std::string text;
  for (int c : codes) text += static_cast<char>(c);
  return text;
}

// The faces and sizes written out in the rows' blocks (tests/row_cases.cpp):
// a typo in the table fails here, and so does a face no block writes out.
TEST(FacesTable, TheFacesAndTheirSizes) {
  std::size_t written = 0;
  for (const row_cases::TRowCases& block : row_cases::Table()) written += block.Faces.size();
  for (const TBarcodeFace* face : kBarcodeFaces) {
    const row_cases::TFace* row = nullptr;
    for (const row_cases::TRowCases& block : row_cases::Table())
      for (const row_cases::TFace& f : block.Faces)
        if (f.Full == face->Full.Family) row = &f;
    ASSERT_NE(row, nullptr) << face->Full.Family << ": its names and size in Faces of its first "
                               "row's block, tests/row_cases.cpp";
    EXPECT_EQ(face->Full.File, row->FullFile);
    EXPECT_EQ(face->Demo.Family, row->Demo);
    EXPECT_EQ(face->Demo.File, row->DemoFile);
    EXPECT_EQ(face->PointSize, row->PointSize) << row->Full;
  }
  EXPECT_EQ(kBarcodeFaces.size(), written) << "a face written out that the table has not";
  EXPECT_EQ(kBarcodeFontCount, static_cast<int>(2 * written));  // each with its demo twin
}

// Code 39: the admitted characters are those the fonts draw, each by its
// own code, between two start/stop characters.
TEST(FacesTable, Code39CharacterMap) {
  for (int c = 1; c < 256; ++c) {
    const std::string entry(1, static_cast<char>(c));
    const TEncodeOutcome out = Encode39(entry, false);
    const bool drawn = kCode39Data.find(static_cast<char>(c)) != std::string_view::npos;
    ASSERT_EQ(out.Kind == eoBarcode, drawn) << "code " << c;
    if (drawn) {
      EXPECT_EQ(out.BarText, kCode39StartStop + entry + kCode39StartStop);
    }
  }
}

// Interleaved 2 of 5: every digit pair.
TEST(FacesTable, Interleaved2of5CharacterMap) {
  for (bool post : {false, true})
    for (int v = 0; v < k2of5Pairs; ++v) {
      const std::string entry = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
      EXPECT_EQ(Encode2of5(entry, false, post).BarText,
                Codes({k2of5Start, CodeOf(k2of5PairRuns, v), k2of5Stop}))
          << entry;
    }
}

// Code 128: values 0-99 as variant C pairs, with the check character
// (105 + v) mod 103 (ISO/IEC 15417), which reaches 100 and 101; 102 is the
// check character of "AB" in variant B (104 + 33 + 2 * 34 = 205 = 103 + 102),
// and FNC1 leads an EAN128 symbol.
TEST(FacesTable, Code128CharacterMap) {
  auto code = [](int value) { return CodeOf(kCode128ValueRuns, value); };
  for (int v = 0; v < 100; ++v) {
    const std::string entry = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    EXPECT_EQ(Encode128(entry, false, cvC).BarText,
              Codes({kCode128StartC, code(v), code((105 + v) % 103), kCode128Stop}))
        << entry;
  }
  EXPECT_EQ(Encode128("AB", false, cvB).BarText,
            Codes({kCode128StartB, code(33), code(34), code(102), kCode128Stop}));
  // "A" in variant A: 103 + 33 = 136, check 33
  EXPECT_EQ(Encode128("A", false, cvA).BarText,
            Codes({kCode128StartA, code(33), code(33), kCode128Stop}));
  // Start B, FNC1, "1": 104 + 102 + 17 * 2 = 240, check 34
  EXPECT_EQ(Encode128("1", false, cvEan128).BarText,
            Codes({kCode128StartB, kCode128Fnc1, code(17), code(34), kCode128Stop}));
}

// EAN/UPC: published symbols, their number sets written out by hand.
TEST(FacesTable, EanCharacterMap) {
  const int A = kEanSetA, B = kEanSetB, C = kEanSetC, G = kEanOuterGuard, M = kEanCentreGuard;
  // EAN-13 4006381333931: leading 4, sets ABAABB
  EXPECT_EQ(EncodeEan("400638133393", false).BarText,
            Codes({kEanLeadingDigit + 4, G, A + 0, B + 0, A + 6, A + 3, B + 8, B + 1, M, C + 3,
                   C + 3, C + 3, C + 9, C + 3, C + 1, G}));
  // EAN-8 96385074
  EXPECT_EQ(EncodeEan("9638507", false).BarText,
            Codes({G, A + 9, A + 6, A + 3, A + 8, M, C + 5, C + 0, C + 7, C + 4, G}));
  // UPC-A 036000291452
  EXPECT_EQ(EncodeEan("03600029145", false).BarText,
            Codes({G, A + 0, A + 3, A + 6, A + 0, A + 0, A + 0, M, C + 2, C + 9, C + 1, C + 4,
                   C + 5, C + 2, G}));
}

// Codabar: the 16 data characters and A-D, each drawn by its own code
// (EN 798), the start and stop also in lower case.
TEST(FacesTable, CodabarCharacterMap) {
  EXPECT_EQ(kCodabarData, "0123456789-$:/.+");
  EXPECT_EQ(kCodabarStartStop, "ABCD");
  EXPECT_EQ(Encode("0123456789-$:/.+", {TSymbology::Codabar}).BarText, "A0123456789-$:/.+B");
  EXPECT_EQ(Encode("c1d", {TSymbology::Codabar}).BarText, "c1d");
}

// UPC-E 01234565 (sets BAABBA for check digit 5) and the EAN-2 add-on 12
// (12 mod 4 = 0: AA), their codes written out by hand.
TEST(FacesTable, UpceAndAddOnCharacterMap) {
  EXPECT_EQ(kEanUpceEndGuard, 36);
  EXPECT_EQ(kEanTrailingDigit, 88);
  EXPECT_EQ(kEanAddOnGap, 37);
  EXPECT_EQ(kEanAddOnGuard, 43);
  EXPECT_EQ(kEanAddOnSeparator, 44);
  EXPECT_EQ(Encode("0123456 12", {TSymbology::Upce}).BarText,
            Codes({48, 34, 69, 60, 61, 72, 73, 64, 36, 93, 43, 59, 44, 60}));
}

}  // namespace
