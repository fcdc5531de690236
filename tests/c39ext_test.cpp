// Code 39 with its check character and in full ASCII: tables of {entry,
// expected}, the published examples first.
#include <gtest/gtest.h>

#include <string>

#include "encoding/c39ext.h"
#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

TEST(Encode39Check, Table) {
  const TRow rows[] = {
      {1, "ABC-12", "*ABC-12T*", "ABC-12T",
       "published: 10 + 11 + 12 + 36 + 1 + 2 = 72, 72 % 43 = 29"},
      {2, "0", "*00*", "00", "0 % 43"},
      {3, "%", "*%%*", "%%", "42"},
      {4, "%0", "*%0%*", "%0%", ""},
      {5, "CODE 39", "*CODE 39R*", "CODE 39R", "12+24+13+14+38+3+9 = 113, 113 % 43 = 27"},
      {6, "0123456789ABCDEFGH", "*0123456789ABCDEFGHO*", "0123456789ABCDEFGHO",
       "18: 45 + 108 = 153, 153 % 43 = 24"},
      {7, "0123456789ABCDEFGHI", "", "Maximal 18 Stellen !!", "19"},
      {8, "", "", "Bitte um Eingabe !!", "empty"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {.Symbology = TSymbology::Code39, .CheckDigit = true}),
          FullFace(kFaces39));
  EXPECT_EQ(Encode("abc", {.Symbology = TSymbology::Code39, .CheckDigit = true}).Kind, eoBlank)
      << "as Code 39: outside the set";
}

TEST(Encode39Ext, Table) {
  std::string all;
  for (int c = 0; c < 18; ++c) all += static_cast<char>(c);
  const TRow rows[] = {
      {1, "Ab1$", "*A+B1/D*", "Ab1$", "published full ASCII"},
      {2, "code 39", "*+C+O+D+E 39*", "code 39", "space and digits as themselves"},
      {3, std::string("\0\x7F", 2), "*%U%T*", std::string("\0\x7F", 2), "NUL and DEL"},
      {4, "-./:@`", "*-./O/Z%V%W*", "-./:@`", "- and . as themselves"},
      {5, "[\\]^_{|}~", "*%K%L%M%N%O%P%Q%R%S*", "[\\]^_{|}~", ""},
      {6, "\x1B\x1F!\"*+,", "*%A%E/A/B/J/K/L*", "\x1B\x1F!\"*+,", ""},
      {7, "M\xFC", "", "Das 2. Zeichen ist im Code 39 nicht darstellbar", "not ASCII"},
      {8, std::string(19, 'a'), "", "Maximal 18 Stellen !!", "19"},
      {9, "", "", "Bitte um Eingabe !!", "empty"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Code39Ext}), FullFace(kFaces39));
  // mod 43 over the pair characters: A + B 1 / D = 10 + 41 + 11 + 1 + 40 + 13 = 116 = 2 * 43 + 30
  const TEncodeOutcome got =
      Encode("Ab1$", {.Symbology = TSymbology::Code39Ext, .CheckDigit = true});
  EXPECT_EQ(got.BarText, "*A+B1/DU*");
  EXPECT_EQ(got.PlainLine, "Ab1$");
  EXPECT_EQ(Encode("a", {.Symbology = TSymbology::Code39Ext, .Demo = true}).FontName,
            DemoFace(kFaces39));
}

}  // namespace
