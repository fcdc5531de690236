// What a message quotes of an entry: 24 characters at most, then "…"; the
// controls shown as Control Pictures and C1 controls as "<U+0085>".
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

// The controls as every diagnostic shows them: C0 and DEL as the Control
// Pictures block has them (U+2400 + code, DEL U+2421), C1 as "<U+0085>".
const std::string kNul = "\xE2\x90\x80", kTab = "\xE2\x90\x89", kEsc = "\xE2\x90\x9B",
                  kUnitSeparator = "\xE2\x90\x9F", kDel = "\xE2\x90\xA1";

TEST(Quote, Utf8ShowsControls) {
  struct {
    int Id;
    std::string In, Out;
  } rows[] = {
      {1, std::string("a\0b", 3), "a" + kNul + "b"},
      {2, "\t\x1B[31m\x1F\x7F", kTab + kEsc + "[31m" + kUnitSeparator + kDel},
      {3, "\xC2\x80\xC2\x85\xC2\x9F", "<U+0080><U+0085><U+009F>"},
      {4, "\xC2\xA0\xE2\x80\xA6 ~", "\xC2\xA0\xE2\x80\xA6 ~"},  // no controls
      {5, "\xE2\x90\x80", "\xE2\x90\x80"},                      // a picture as typed
  };
  for (const auto& row : rows) EXPECT_EQ(QuoteUtf8(row.In), row.Out) << row.Id;
  // A control counts as one character of the 24.
  EXPECT_EQ(QuoteUtf8(std::string(30, '\x1B')), [&] {
    std::string s;
    for (int i = 0; i < 24; ++i) s += kEsc;
    return s + "\xE2\x80\xA6";
  }());
}

TEST(Quote, MessagesShowControls) {
  struct {
    int Id;
    std::string In, Out;
    const char* Note;
  } rows[] = {
      {1, std::string("'\0' ist kein g\xFCltiger Integerwert.", 34),
       "'" + kNul + "' ist kein g\xC3\xBCltiger Integerwert.", "no NUL ends it"},
      {2, "AI (\x1B]0;x\x07)", "AI (" + kEsc + "]0;x\xE2\x90\x87)", "no terminal title"},
      {3, "\x81\x8D\x8F\x90\x9D", "<U+0081><U+008D><U+008F><U+0090><U+009D>",
       "the codes Windows-1252 leaves undefined are C1"},
      {4, "\x80\x85\x9F\xFC", "\xE2\x82\xAC\xE2\x80\xA6\xC5\xB8\xC3\xBC",
       "the code page's own characters"},
      {5, "\x7F\n", kDel + "\xE2\x90\x8A", ""},
      {6, "", "", ""},
  };
  for (const auto& row : rows) {
    std::string out = "kept ";
    AppendShownMessage(row.In, out);
    EXPECT_EQ(out, "kept " + row.Out) << row.Id << " " << row.Note;
  }
}

}  // namespace
