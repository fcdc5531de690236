// The Swiss QR-bill's payload: the guidelines' sample bill, the reference
// types, the character set and every field at its limit.
#include "encoding/swiss_qr.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/payload_rows.h"

namespace {

using payload_rows::Check;
using payload_rows::Repeat;
using payload_rows::TRow;

// The fields in kSwissQrFields' order; the sample bill's by default.
struct TBill {
  std::vector<std::string> F = {
      "CH44 3199 9123 0008 8901 2", "Robert Schneider AG", "Rue du Lac", "1268", "2501", "Biel",
      "CH", "1949.75", "CHF", "Pia-Maria Rutschmann-Schnyder", "Grosse Marktgasse", "28", "9400",
      "Rorschach", "CH", "21 00000 00003 13947 14300 09017", "Order dated 18.06.2020",
      "//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/33/7.7:139.40/"
      "40/0:30",
      "Name AV1: UV;UltraPay005;12345", "Name AV2: XY;XYService;54321"};
  TBill& Set(TSwissQrField f, std::string v) {
    F[f] = std::move(v);
    return *this;
  }
  std::string Entry() const {
    std::string e;
    for (const std::string& f : F) e += (e.empty() && &f == &F[0] ? "" : "\t") + f;
    return e;
  }
};

// The guidelines' sample: QR-IBAN with a QR reference, a debtor, billing
// information and two alternative procedures.
constexpr std::string_view kSample =
    "SPC\n0200\n1\nCH4431999123000889012\nS\nRobert Schneider AG\nRue du Lac\n1268\n2501\nBiel\n"
    "CH\n\n\n\n\n\n\n\n1949.75\nCHF\nS\nPia-Maria Rutschmann-Schnyder\nGrosse Marktgasse\n28\n"
    "9400\nRorschach\nCH\nQRR\n210000000003139471430009017\nOrder dated 18.06.2020\nEPD\n"
    "//S1/10/10201409/11/200701/20/140.000-53/30/102673831/31/200615/32/7.7/33/7.7:139.40/40/0:30\n"
    "Name AV1: UV;UltraPay005;12345\nName AV2: XY;XYService;54321";

std::string Bare(std::string_view iban, std::string_view reference, std::string_view amount = "") {
  TBill b;
  b.Set(sqAccount, std::string(iban)).Set(sqReference, std::string(reference));
  b.Set(sqAmount, std::string(amount));
  for (auto f : {sqDebtor, sqDebtorStreet, sqDebtorNumber, sqDebtorPostCode, sqDebtorTown,
                 sqDebtorCountry, sqMessage, sqBilling, sqAlternative1, sqAlternative2})
    b.Set(f, "");
  return b.Entry();
}

constexpr std::string_view kCreditor =
    "S\nRobert Schneider AG\nRue du Lac\n1268\n2501\nBiel\nCH\n\n\n\n\n\n\n\n";

TEST(BuildSwissQr, SampleAndReferenceTypes) {
  const std::string head = "SPC\n0200\n1\n";
  const TRow rows[] = {
      {1, TBill().Entry(), std::string(kSample), "", "the guidelines' sample bill"},
      {2, Bare("CH5800791123000889012", "RF18 5390 0754 7034", "199.95"),
       head + "CH5800791123000889012\n" + std::string(kCreditor) +
           "199.95\nCHF\n\n\n\n\n\n\n\nSCOR\nRF18539007547034\n\nEPD",
       "", "an IBAN with a creditor reference, no debtor"},
      {3, Bare("CH3709000000304442225", ""),
       head + "CH3709000000304442225\n" + std::string(kCreditor) +
           "\nCHF\n\n\n\n\n\n\n\nNON\n\n\nEPD",
       "", "no reference, no amount"},
      {4, Bare("CH3709000000304442225", "", "50"),
       head + "CH3709000000304442225\n" + std::string(kCreditor) +
           "50.00\nCHF\n\n\n\n\n\n\n\nNON\n\n\nEPD",
       "", "two decimals always"},
      {5, Bare("CH4431999123000889012", ""), "",
       "Referenz: zur QR-IBAN geh\xF6rt eine QR-Referenz aus 27 Ziffern", "QR-IBAN without"},
      {6, Bare("CH4431999123000889012", "210000000003139471430009018"), "",
       "Referenz: Pr\xFC" "fziffer falsch", "QRR mod 10 recursive"},
      {7, Bare("CH3709000000304442225", "210000000003139471430009017"), "",
       "Referenz: eine QR-Referenz nur mit QR-IBAN, sonst eine RF-Referenz oder keine",
       "QRR without QR-IBAN"},
      {8, Bare("CH5800791123000889012", "RF19539007547034"), "", "Referenz: Pr\xFC" "fziffer falsch",
       "RF mod 97"},
      {9, Bare("DE89370400440532013000", ""), "", "Konto: nur eine IBAN aus CH oder LI", "DE"},
      {10, Bare("CH5800791123000889013", ""), "", "Konto: Pr\xFC" "fziffer falsch", "IBAN mod 97"},
  };
  for (const TRow& row : rows) Check(row, BuildSwissQr);
}

TEST(BuildSwissQr, FieldLimits) {
  const struct {
    TSwissQrField Field;
    std::size_t Limit;
    const char* Name;
  } limits[] = {
      {sqName, 70, "Empf\xE4nger"}, {sqStreet, 70, "Strasse"}, {sqNumber, 16, "Hausnummer"},
      {sqPostCode, 16, "PLZ"},      {sqTown, 35, "Ort"},       {sqDebtor, 70, "Zahler"},
      {sqDebtorTown, 35, "ZahlerOrt"},
      {sqAlternative1, 100, "Verfahren1"},
  };
  for (const auto& l : limits) {
    SCOPED_TRACE(l.Name);
    TPayload p;
    // \xC5\xA0 is Š, of Latin Extended-A: characters are counted, not bytes
    BuildSwissQr(TBill().Set(l.Field, Repeat("\xC5\xA0", l.Limit)).Entry(), p);
    EXPECT_TRUE(p.Ok) << p.Message;
    BuildSwissQr(TBill().Set(l.Field, Repeat("\xC5\xA0", l.Limit + 1)).Entry(), p);
    EXPECT_EQ(p.Message, std::string(l.Name) + ": maximal " + std::to_string(l.Limit) +
                             " Zeichen");
  }
  TPayload p;
  BuildSwissQr(TBill().Set(sqMessage, Repeat("m", 40)).Set(sqBilling, Repeat("b", 100)).Entry(), p);
  EXPECT_TRUE(p.Ok) << p.Message;
  BuildSwissQr(TBill().Set(sqMessage, Repeat("m", 41)).Set(sqBilling, Repeat("b", 100)).Entry(), p);
  EXPECT_EQ(p.Message, "Mitteilung und Rechnungsinfo zusammen maximal 140 Zeichen");
}

TEST(BuildSwissQr, CharacterSetAndRequiredFields) {
  const struct {
    TSwissQrField Field;
    const char* Value;
    const char* Message;  // empty: taken
  } rows[] = {
      {sqName, "\xC8\x98tefan \xC8\x9A\xC4\x83ran \xE2\x82\xAC", ""},  // Ș Ț ă €
      {sqName, "Gr\xC3\xBC\xC3\x9F" "e", ""},                          // ü ß
      {sqName, "A\xC6\x80", "Empf\xE4nger: Das 2. Zeichen ist nicht erlaubt"},  // ƀ, Latin Ext.-B
      {sqTown, "\xE2\x80\x93", "Ort: Das 1. Zeichen ist nicht erlaubt"},        // en dash
      {sqTown, "", "Ort: bitte angeben"},
      {sqPostCode, "", "PLZ: bitte angeben"},
      {sqCountry, "CHE", "Land: zwei Buchstaben (ISO 3166)"},
      {sqDebtorCountry, "", "ZahlerLand: bitte angeben"},
      {sqCurrency, "USD", "W\xE4hrung: CHF oder EUR"},
      {sqCurrency, "eur", ""},
      {sqAmount, "1000000000.00", "Betrag: von 0,01 bis 999999999,99, h\xF6" "chstens zwei "
                                  "Nachkommastellen"},
      {sqAmount, "999999999.99", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Value);
    TPayload p;
    BuildSwissQr(TBill().Set(row.Field, row.Value).Entry(), p);
    EXPECT_EQ(p.Ok, *row.Message == '\0');
    EXPECT_EQ(p.Message, row.Message);
  }
}

}  // namespace
