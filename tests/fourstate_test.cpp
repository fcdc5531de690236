// RM4SCC and KIX: {entry, expected}, one code per bar (F full, A
// ascender, D descender, T tracker); the published examples' bars are held
// to zint in zint_oracle_test.
#include "encoding/fourstate.h"

#include <gtest/gtest.h>

#include <string>

#include "encoding/symbology.h"
#include "tests/face_names.h"
#include "tests/text_rows.h"

namespace {

using text_rows::Check;
using text_rows::TRow;

TEST(EncodeRm4scc, Table) {
  const TRow rows[] = {
      // 0 is row 1, column 1: ascenders and descenders on bars 3 and 4;
      // its check character is 0 again: start A, TTFF, TTFF, stop F
      {1, "0", "ATTFFTTFFF", "0", "the check character of 0 is 0"},
      // Z is row 6, column 6: bars 1 and 2 both ways; check: rows 6,
      // columns 6, both 0 mod 6, counted as 6: Z again
      {2, "Z", "AFFTTFFTTF", "Z", "0 mod 6 counts as 6"},
      {3, "sn34rd1a", "AFTFTFDTADTAFDTFAFTADTFADTDAFDADAADDAF", "SN34RD1A",
       "small letters as capitals"},
      {4, std::string(21, '1'), "", "Maximal 20 Stellen !!", "21"},
      {5, "SN3 4RD", "", "Das 4. Zeichen ist im RM4SCC nicht darstellbar", "a space"},
      {6, "", "", "Bitte um Eingabe", "empty"},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Rm4scc}), FullFace(kFacesFourState), 18);
}

TEST(EncodeKix, Table) {
  const TRow rows[] = {
      {1, "0", "TTFF", "0", "no start, stop or check"},
      {2, "1231FZ13XHS", "TDAFTDFADTAFTDAFDAADFFTTTDAFDTAFFATDDFATFTFT", "1231FZ13XHS",
       "PostNL's example"},
      {3, std::string(19, '1'), "", "Maximal 18 Stellen !!", "19"},
      {4, "1231-FZ", "", "Das 5. Zeichen ist im KIX nicht darstellbar", ""},
  };
  for (const TRow& row : rows)
    Check(row, Encode(row.Entry, {TSymbology::Kix}), FullFace(kFacesFourState), 18);
}

}  // namespace
