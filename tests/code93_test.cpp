// Code 93 and its full ASCII: {entry, expected}, the published example
// first; C and K weigh the values 1 to 20 and 1 to 15 from the right.
#include "encoding/code93.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

TEST(EncodeCode93, Table) {
  const std::string max(kMaxCode93, 'A');
  const TRow rows[] = {
      {1, "TEST93", "[TEST93+6]", "TEST93", "AIM's example: C 41, K 6"},
      // 0: C = 0, K = 0 x 2 + 0 = 0
      {2, "0", "[000]", "0", "the smallest"},
      // 21 As: C = 10 x (1 + ... + 20) + 10 x 1 = 2110 mod 47 = 42 (%)
      {3, std::string(21, 'A'), "[" + std::string(21, 'A') + "%", "", "weights start again at 21"},
      {4, max + "A", "", "Maximal 40 Stellen !!", "41"},
      {5, "a", "", "Das 1. Zeichen ist im Code 93 nicht darstellbar", "lower case: code93ext"},
      {6, "AB*", "", "Das 3. Zeichen ist im Code 93 nicht darstellbar", "the start is no data"},
      {7, "", "", "Bitte um Eingabe", "empty"},
  };
  for (const TRow& row : rows) {
    if (row.Id == 3) {  // checked by its C alone
      const TEncodeOutcome got = Encode(row.Entry, {TSymbology::Code93});
      EXPECT_EQ(got.BarText.substr(0, 23), row.Bar) << row.Note;
      continue;
    }
    Check(row, Encode(row.Entry, {TSymbology::Code93}), FullFace(kFacesCode93), 44);
  }
}

TEST(EncodeCode93Ext, Table) {
  const TRow rows[] = {
      // (+)B is "dB"; $ % + / stand for themselves
      {1, "Ab1", "[AdB1D0]", "Ab1", "lower case as (+)"},
      {2, "$%+/", "[$%+/", "", "checked below by its data alone"},
      {3, "\x01", "[aA", "", "($)A"},
      {4, "\x80", "", "Das 1. Zeichen ist im Code 93 nicht darstellbar", "beyond ASCII"},
  };
  for (const TRow& row : rows) {
    const TEncodeOutcome got = Encode(row.Entry, {TSymbology::Code93Ext});
    if (row.Message.empty()) {
      EXPECT_EQ(got.BarText.substr(0, row.Bar.size()), row.Bar) << row.Note;
      continue;
    }
    Check(row, got, FullFace(kFacesCode93), 44);
  }
}

}  // namespace
