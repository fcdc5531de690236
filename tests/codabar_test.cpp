// Codabar: tables of {entry, expected}, the published examples first.
#include <gtest/gtest.h>

#include <string>

#include "encoding/codabar.h"
#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

TEST(EncodeCodabar, Table) {
  const std::string max(40, '7');
  const TRow rows[] = {
      {1, "A40156B", "A40156B", "A40156B", "published: start A, stop B"},
      {2, "40156", "A40156B", "A40156B", "A ... B when none is typed"},
      {3, "a40156b", "a40156b", "a40156b", "lower case as typed"},
      {4, "C0123456789-$:/.+D", "C0123456789-$:/.+D", "C0123456789-$:/.+D", "every data character"},
      {5, "D1A", "D1A", "D1A", "any pair"},
      {6, max, "A" + max + "B", "A" + max + "B", "40 data characters"},
      {7, max + "7", "", "Maximal 40 Stellen !!", "41"},
      {8, "", "", "Bitte um Eingabe", "empty"},
      {9, "A40156", "", "Bitte Start- und Stoppzeichen beide angeben oder keins", "no stop"},
      {10, "40156B", "", "Bitte Start- und Stoppzeichen beide angeben oder keins", "no start"},
      {11, "A", "", "Bitte Start- und Stoppzeichen beide angeben oder keins", "one letter"},
      {12, "4A0156", "", "Start- und Stoppzeichen stehen nur am Anfang und am Ende", "inside"},
      {13, "T40156N", "",
       "Start- und Stoppzeichen sind A, B, C oder D; T, N, * und E gibt es nicht",
       "the older T and N"},
      {14, "*40156*", "",
       "Start- und Stoppzeichen sind A, B, C oder D; T, N, * und E gibt es nicht", "*"},
      {15, "A401 56B", "", "Das 5. Zeichen ist im Codabar nicht darstellbar", "space"},
      {16, "AB", "", "Bitte um Eingabe", "no data between start and stop"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Codabar}), FullFace(kFacesCodabar));
  EXPECT_EQ(Encode("40156", {.Symbology = TSymbology::Codabar, .Demo = true}).FontName,
            DemoFace(kFacesCodabar));
}

}  // namespace
