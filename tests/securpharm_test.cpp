// securPharm's pack codes: the IFA's PPN example in both forms, the check
// digits of PZN and PPN, batch, expiry and serial at their limits.
#include "encoding/securpharm.h"

#include <gtest/gtest.h>

#include "encoding/c128_sets.h"
#include "tests/payload_rows.h"

namespace {

using payload_rows::Check;
using payload_rows::Repeat;
using payload_rows::Tabbed;
using payload_rows::TRow;

// The IFA's example: PZN 03752864, PPN 110375286414.
constexpr std::string_view kIfaHead = "[)>\x1E" "06\x1D" "9N110375286414\x1D" "1T";

std::string Ifa(std::string_view batch, std::string_view expiry, std::string_view serial) {
  std::string d(kIfaHead);
  d += batch;
  d += "\x1D" "D";
  d += expiry;
  d += "\x1D" "S";
  d += serial;
  d += "\x1E\x04";
  return d;
}

TEST(BuildSecurPharm, IfaForm) {
  const std::string b20 = Repeat("B", 20), s20 = Repeat("s", 20);
  const std::string e1 = Ifa("12345ABCD", "270600", "12345ABCDEF98765");
  const std::string e2 = Ifa(b20, "261231", s20);
  const TRow rows[] = {
      {1, Tabbed({"03752864", "12345ABCD", "270600", "12345ABCDEF98765"}), e1, "",
       "the PPN example, day 00"},
      {2, Tabbed({"110375286414", "12345ABCD", "270600", "12345ABCDEF98765", "IFA"}), e1, "",
       "the PPN typed"},
      {3, Tabbed({"03752864", b20, "261231", s20}), e2, "", "batch and serial of 20"},
      {4, Tabbed({"03752864", b20 + "B", "261231", "1"}), "", "Charge: maximal 20 Zeichen", "21"},
      {5, Tabbed({"03752864", "1", "261231", s20 + "s"}), "", "Seriennummer: maximal 20 Zeichen",
       "21"},
      {6, Tabbed({"03752865", "1", "261231", "1"}), "", "PZN: Pr\xFC" "fziffer falsch",
       "PZN mod 11"},
      {7, Tabbed({"110375286415", "1", "261231", "1"}), "", "PZN: Pr\xFC" "fziffer falsch",
       "PPN mod 97"},
      {8, Tabbed({"0375286", "1", "261231", "1"}), "",
       "PZN: 8 Ziffern (PZN8) oder die PPN, 12 Ziffern ab 11", "7 digits"},
      {9, Tabbed({"00000030", "1", "261231", "1"}), "",
       "PZN: Diese PZN gibt es nicht: ihre Pr\xFC" "fsumme ergibt 10", "sum 10"},
      {10, Tabbed({"03752864", "1", "261332", "1"}), "",
       "Verfall: JJMMTT, der Tag 00 f\xFCr den ganzen Monat", "month 13"},
      {11, Tabbed({"03752864", "1", "270230", "1"}), "",
       "Verfall: JJMMTT, der Tag 00 f\xFCr den ganzen Monat", "30 February"},
      {12, Tabbed({"03752864", "1 2", "261231", "1"}), "",
       "Charge: Das 2. Zeichen ist nicht erlaubt", "a space"},
      {13, Tabbed({"03752864", "1", "261231", "#1"}), "",
       "Seriennummer: Das 1. Zeichen ist nicht erlaubt", "not in the set"},
      {14, Tabbed({"03752864", "", "261231", "1"}), "", "Charge: bitte angeben", ""},
      {15, Tabbed({"03752864", "1", "261231", "1", "PPN"}), "", "Format: IFA oder GS1", ""},
  };
  for (const TRow& row : rows) Check(row, BuildSecurPharm);
}

TEST(BuildSecurPharm, Gs1Form) {
  // NTIN 04150 03752864 and its GS1 check digit 3
  std::string e = "0104150037528643172706001012345ABCD";
  e += static_cast<char>(kFnc1Data);
  e += "2112345ABCDEF98765";
  TPayload p;
  BuildSecurPharm(Tabbed({"03752864", "12345ABCD", "270600", "12345ABCDEF98765", "gs1"}), p);
  ASSERT_TRUE(p.Ok) << p.Message;
  EXPECT_TRUE(p.Gs1);
  EXPECT_EQ(p.Data, e);
}

TEST(PpnCheck, IfaExample) { EXPECT_EQ(PpnCheck("1103752864"), 14); }

}  // namespace
