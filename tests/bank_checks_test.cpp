// IBAN, creditor reference and QR reference checks against the examples
// that their standards and registries publish, and one check digit wrong.
#include "encoding/bank_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckIban, PublishedExamplesAndFaults) {
  const struct {
    const char* Iban;
    TIbanFault Fault;
    const char* Note;
  } rows[] = {
      {"DE89370400440532013000", TIbanFault::None, "the registry's example for DE"},
      {"GB82WEST12345698765432", TIbanFault::None, "ISO 13616's example"},
      {"BE72000000001616", TIbanFault::None, "EPC069-12's example"},
      {"CH9300762011623852957", TIbanFault::None, "CH"},
      {"LI21088100002324013AA", TIbanFault::None, "LI, letters in the account"},
      {"LC55HEMM000100010012001200023015", TIbanFault::None, "32, the longest in use"},
      {"NO9386011117947", TIbanFault::None, "15, the shortest"},
      {"DE88370400440532013000", TIbanFault::Check, "a check digit wrong"},
      {"DE89370400440532013001", TIbanFault::Check, "an account digit wrong"},
      {"DE8937040044053201300", TIbanFault::Length, "21 for DE"},
      {"DE893704004405320130000", TIbanFault::Length, "23 for DE"},
      {"QQ89370400440532013000", TIbanFault::Country, "no such country"},
      {"D889370400440532013000", TIbanFault::Chars, "a digit for the country"},
      {"DE89-370400440532013000", TIbanFault::Chars, "a hyphen"},
  };
  for (const auto& row : rows) EXPECT_EQ(CheckIban(row.Iban), row.Fault) << row.Note;
}

TEST(CheckRf, PublishedExampleAndBoundaries) {
  EXPECT_EQ(CheckRf("RF18539007547034"), TRfFault::None);  // ISO 11649's example
  EXPECT_EQ(CheckRf("RF19539007547034"), TRfFault::Check);
  EXPECT_EQ(CheckRf("RF18539007547035"), TRfFault::Check);
  // 25 characters, the most (check digits by an independent calculation)
  EXPECT_EQ(CheckRf("RF95ABCDEFGHIJKLMNOPQRSTU"), TRfFault::None);
  EXPECT_EQ(CheckRf("RF95ABCDEFGHIJKLMNOPQRSTUV"), TRfFault::Form);
  EXPECT_EQ(CheckRf("RF18"), TRfFault::Form);
  EXPECT_EQ(CheckRf("XX18539007547034"), TRfFault::Form);
}

TEST(Mod10Recursive, QrReferenceOfTheGuidelines) {
  // The Swiss guidelines' sample bill: 21 00000 00003 13947 14300 09017
  EXPECT_EQ(Mod10Recursive("21000000000313947143000901"), 7);
  EXPECT_EQ(Mod10Recursive("00000000000000000000000000"), 0);
}

}  // namespace
