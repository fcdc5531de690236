// Rows of the structured payloads' tests: an entry of tab-separated fields,
// and either the payload it gives or the refusal, word for word.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "encoding/payload_fields.h"

namespace payload_rows {

inline std::string Tabbed(std::initializer_list<std::string_view> fields) {
  std::string entry;
  for (const std::string_view& f : fields) {
    if (&f != fields.begin()) entry += kFieldSeparator;
    entry += f;
  }
  return entry;
}

// Either Payload or Message is set.
struct TRow {
  int Number;
  std::string Entry;
  std::string Payload;
  std::string_view Message;
  const char* Note;
};

inline void Check(const TRow& row, void (*build)(std::string_view, TPayload&)) {
  SCOPED_TRACE(testing::Message() << "row " << row.Number << ": " << row.Note);
  TPayload p;
  build(row.Entry, p);
  if (row.Message.empty()) {
    EXPECT_TRUE(p.Ok) << p.Message;
    EXPECT_EQ(p.Data, row.Payload);
  } else {
    EXPECT_FALSE(p.Ok) << p.Data;
    EXPECT_EQ(p.Message, row.Message);
    EXPECT_EQ(p.Data, "");
  }
}

inline std::string Repeat(std::string_view unit, std::size_t times) {
  std::string s;
  for (std::size_t i = 0; i < times; ++i) s += unit;
  return s;
}

}  // namespace payload_rows
