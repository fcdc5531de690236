// A table row of an encoder whose barcode string is text: the string it
// gives, or the refusal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "encoding/outcome.h"

namespace text_rows {

struct TRow {
  int Id;
  std::string Entry;
  std::string Bar;      // empty: refused with Message
  std::string Message;  // or, for a barcode, the plain line
  const char* Note;
};

inline void Check(const TRow& row, const TEncodeOutcome& got, std::string_view face,
                  int pointSize = 24) {
  SCOPED_TRACE(testing::Message() << "row " << row.Id << " " << row.Entry << " " << row.Note);
  if (row.Bar.empty()) {
    EXPECT_EQ(got.Kind, eoMessage);
    EXPECT_EQ(got.MessageText, row.Message);
    EXPECT_TRUE(got.BarText.empty());
    return;
  }
  ASSERT_EQ(got.Kind, eoBarcode) << got.MessageText;
  EXPECT_EQ(got.BarText, row.Bar);
  EXPECT_TRUE(got.HasPlainLine);
  EXPECT_EQ(got.PlainLine, row.Message);
  EXPECT_EQ(got.FontName, face);
  EXPECT_EQ(got.FontSize, pointSize);
}

}  // namespace text_rows
