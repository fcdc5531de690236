// Code 39: tables of {entry, expected}, the published examples and the
// boundaries side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/c39.h"
#include "encoding/symbology.h"
#include "tests/encoder_expect.h"
#include "tests/face_names.h"

namespace {

using namespace expect;  // NOLINT: the tables' shorthand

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

}  // namespace
