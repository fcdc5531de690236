// A table row of the EAN face's encoders (UPC-E, the add-ons, ISBN): the
// codes they give, or the refusal; and the face's codes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "encoding/outcome.h"
#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"

namespace ean_rows {

using Codes = std::vector<int>;
using published::CodesOf;

struct TRow {
  int Id;
  std::string Entry;
  Codes Bar;            // empty: no barcode
  std::string Message;  // the refusal, or for a barcode the plain line
  const char* Note;
};

inline Codes Concat(std::initializer_list<Codes> parts) {
  Codes all;
  for (const Codes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

inline void Check(const TRow& row, const TEncodeOutcome& got) {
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
inline constexpr int G = 34, M = 35, E = 36, Gap = 37, AG = 43, S = 44;
inline constexpr int A = 58, B = 68, C = 78, L = 48, T = 88;

inline const Codes kAddOn12 = {Gap, AG, A + 1, S, A + 2};  // 12 mod 4 = 0: AA
// 3 x (5 + 2 + 9) + 9 x (1 + 9) = 138: 8, ABAAB
inline const Codes kAddOn51299 = {Gap, AG, A + 5, S, B + 1, S, A + 2, S, A + 9, S, B + 9};
// 9783161484100: leading 9, ABBABA
inline const Codes kIsbn9783161484100 = {L + 9, G,     A + 7, B + 8, B + 3, A + 1, B + 6, A + 1,
                                  M,     C + 4, C + 8, C + 4, C + 1, C + 0, C + 0, G};

}  // namespace ean_rows
