// Interleaved 2 of 5 and its check digit: tables of {entry, expected}.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/c25.h"
#include "encoding/symbology.h"
#include "tests/encoder_expect.h"
#include "tests/face_names.h"

namespace {

using namespace expect;  // NOLINT: the tables' shorthand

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

}  // namespace
