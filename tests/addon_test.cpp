// The EAN-2/EAN-5 add-ons: tables of {entry, expected}.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/addon.h"
#include "encoding/symbology.h"
#include "tests/ean_rows.h"
#include "tests/face_names.h"

namespace {

using namespace ean_rows;  // NOLINT: the tables' shorthand

TEST(EncodeEanAddOn, Table) {
  const Codes ean13 = kIsbn9783161484100;
  // UPC-A 036000291452
  const Codes upca = {G,     A + 0, A + 3, A + 6, A + 0, A + 0, A + 0, M,
                      C + 2, C + 9, C + 1, C + 4, C + 5, C + 2, G};
  const TRow rows[] = {
      {1, "9783161484100 51299", Concat({ean13, kAddOn51299}), "", "EAN-13 and EAN-5, space"},
      {2, "9783161484100+12", Concat({ean13, kAddOn12}), "", "EAN-13 and EAN-2, +"},
      {3, "978316148410 12", Concat({ean13, kAddOn12}), "", "check digit computed"},
      {4, "9783161484100  +  12", Concat({ean13, kAddOn12}), "", "spaces around the +"},
      {5, "03600029145 12", Concat({upca, kAddOn12}), "", "UPC-A"},
      {6, "9783161484100", ean13, "", "no add-on"},
      {7,
       "9783161484101 12",
       {},
       "Pr\xFC"
       "fziffer falsch, richtig ist 0",
       "main number first"},
      {8, "9638507 12", {}, std::string(MessageText(msNoAddOn)), "EAN-8 takes none"},
      {9, "9783161484100 1", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "1 digit"},
      {10, "9783161484100 123456", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "6 digits"},
      {11, "9783161484100 ", {}, "Der Zusatzcode hat 2 oder 5 Ziffern", "separator alone"},
  };
  for (const TRow& row : rows) Check(row, Encode(row.Entry, {TSymbology::Ean}));
  const TEncodeOutcome bad = Encode("9783161484100 1x", {TSymbology::Ean});
  EXPECT_EQ(bad.Kind, eoConvertError);
  EXPECT_EQ(bad.BadChar, 'x');
}

// The EAN-5 parities by their sum mod 10, each once: 3 x (d1 + d3 + d5) +
// 9 x d2 over 0d000 ... (ISO/IEC 15420's table).
TEST(EncodeEanAddOn, EveryEan5Parity) {
  const char* parity[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                            "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
  for (int k = 0; k < 10; ++k) {
    // 9 x d2 = k mod 10 for d2 = 9k mod 10
    const std::string addOn = "0" + std::to_string(9 * k % 10) + "000";
    SCOPED_TRACE(addOn);
    const TEncodeOutcome got = Encode("978316148410+" + addOn, {TSymbology::Ean});
    ASSERT_EQ(got.Kind, eoBarcode);
    const std::string bar = got.BarText.substr(kIsbn9783161484100.size() + 2);
    std::string sets;
    for (std::size_t i = 0; i < bar.size(); i += 2)
      sets += static_cast<unsigned char>(bar[i]) >= B ? 'B' : 'A';
    EXPECT_EQ(sets, parity[k]);
  }
}

}  // namespace
