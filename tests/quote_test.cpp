// What a message quotes of an entry: 24 characters at most, then "…".
#include "encoding/quote.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/cp1252.h"

namespace {

const std::string k24(24, 'x');

TEST(Quote, Cp1252) {
  struct {
    int Id;
    std::string In, Out;
  } rows[] = {
      {1, "", ""},
      {2, k24, k24},
      {3, k24 + "y", k24 + "\x85"},
      {4, std::string(1 << 20, '\xFC'), std::string(24, '\xFC') + "\x85"},
  };
  for (const auto& row : rows) EXPECT_EQ(QuoteCp1252(row.In), row.Out) << row.Id;
}

TEST(Quote, Utf8CutsAfterWholeCharacters) {
  const std::string ue = "\xC3\xBC", euro = "\xE2\x82\xAC", emoji = "\xF0\x9F\x98\x80";
  const std::string dots = "\xE2\x80\xA6", bad = "\xEF\xBF\xBD";
  std::string ues, emojis;
  for (int i = 0; i < 24; ++i) ues += ue, emojis += emoji;
  struct {
    int Id;
    std::string In, Out;
    const char* Note;
  } rows[] = {
      {1, k24, k24, "24 characters stay whole"},
      {2, k24 + "y", k24 + dots, ""},
      {3, ues + ue, ues + dots, "48 bytes, 24 characters"},
      {4, std::string(23, 'x') + euro + "y", std::string(23, 'x') + euro + dots,
       "never inside the euro sign"},
      {5, emojis + "y", emojis + dots, "four-byte characters"},
      {6,
       "a\xFF"
       "b",
       "a" + bad + "b", "never UTF-8"},
      {7, "a\xC3", "a" + bad, "cut off in the input"},
      {8, "\xED\xA0\x80", bad + bad + bad, "a surrogate: three bytes of nothing"},
      {9, std::string(30, '\xFF'),
       [&] {
         std::string s;
         for (int i = 0; i < 24; ++i) s += bad;
         return s + dots;
       }(),
       ""},
  };
  for (const auto& row : rows) {
    const std::string q = QuoteUtf8(row.In);
    EXPECT_EQ(q, row.Out) << row.Id << " " << row.Note;
    EXPECT_TRUE(IsUtf8(q)) << row.Id;
  }
}

}  // namespace
