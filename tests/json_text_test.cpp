// JSON strings and code arrays (RFC 8259, section 7: the quote, the
// backslash and U+0000-U+001F escaped, the short forms where there are
// some), written by hand: Windows-1252 text becomes UTF-8, UTF-8 text
// stands as it is.
#include "encoding/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct TStringCase {
  std::string_view Text;
  std::string_view Cp1252;  // JsonString
  std::string_view Utf8;    // JsonUtf8String
  const char* Note;
};

const TStringCase kStrings[] = {
    {"", R"("")", R"("")", "empty"},
    {R"(a"b\c)", R"("a\"b\\c")", R"("a\"b\\c")", "quote and backslash"},
    {"\b\f\n\r\t", R"("\b\f\n\r\t")", R"("\b\f\n\r\t")", "the short forms"},
    {std::string_view("\0\x01\x1F ", 4), R"("\u0000\u0001\u001f ")", R"("\u0000\u0001\u001f ")",
     "the other controls; the space is no control"},
    {"\x7F", "\"\x7F\"", "\"\x7F\"", "DEL needs no escape"},
    {"\xE4\x80", "\"\xC3\xA4\xE2\x82\xAC\"", "\"\xE4\x80\"", "Windows-1252 a umlaut and euro sign"},
    {"ABCDEFGH\"JKLMNOPQRS", R"("ABCDEFGH\"JKLMNOPQRS")", R"("ABCDEFGH\"JKLMNOPQRS")",
     "a quote after eight plain bytes"},
    {"ABCDEFGHIJKLMNOP\nQ", R"("ABCDEFGHIJKLMNOP\nQ")", R"("ABCDEFGHIJKLMNOP\nQ")",
     "a control after sixteen"},
    {"M\xC3\xBCller", "\"M\xC3\x83\xC2\xBCller\"", "\"M\xC3\xBCller\"",
     "UTF-8 read as Windows-1252, and as itself"},
};

TEST(JsonText, Strings) {
  for (const TStringCase& c : kStrings) {
    EXPECT_EQ(JsonString(c.Text), c.Cp1252) << c.Note;
    EXPECT_EQ(JsonUtf8String(c.Text), c.Utf8) << c.Note;
  }
}

TEST(JsonText, Codes) {
  const struct {
    std::string_view Text;
    std::string_view Codes;
  } cases[] = {
      {"", "[]"},
      {std::string_view("\0", 1), "[0]"},
      {"A\x80\xFF", "[65,128,255]"},
  };
  for (const auto& c : cases) {
    std::string room(JsonCodesRoom(c.Text.size()), '\0');
    const char* end = PutJsonCodes(room.data(), c.Text);
    EXPECT_EQ(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())), c.Codes);
  }
}

}  // namespace
