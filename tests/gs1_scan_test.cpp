// GS1-128 and the shortest Code 128 symbol, drawn in our fonts and read back
// by ZXing-C++: GS1 data carries the symbology identifier "]C1" and a GS
// (0x1D) exactly where GS1 puts its FNC1 separators; plain Code 128 reads
// back as the entry, controls and subset changes included.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "encoding/symbology.h"
#include "fonts/faces.h"
#include "tests/scan.h"
#include "windows/barcode_fonts.h"

namespace {

using ZXing::BarcodeFormat;

class Code128Scan : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount); }
};

void ExpectScans(TSymbology symbology, const std::string& entry, const std::string& data,
                 const char* identifier, double dpi) {
  SCOPED_TRACE(entry + " at " + std::to_string(static_cast<int>(dpi)) + " dpi");
  for (bool demo : {false, true}) {
    const TEncodeOutcome outcome = Encode(entry, {.Symbology = symbology, .Demo = demo});
    ASSERT_EQ(outcome.Kind, eoBarcode) << outcome.MessageText;
    const QImage image = RenderBarText(outcome, dpi);
    ASSERT_FALSE(image.isNull()) << "face " << outcome.FontName << " not available";
    const TScan scan = ScanImage(image, BarcodeFormat::Code128);
    ASSERT_TRUE(scan.Found) << outcome.FontName << " does not scan";
    EXPECT_EQ(scan.Text, data);
    EXPECT_EQ(scan.SymbologyIdentifier, identifier);
  }
}

TEST_F(Code128Scan, Gs1SeparatorsWhereGs1PutsThem) {
  const std::string GS = "\x1D";
  const struct {
    const char* Entry;
    std::string Data;
  } rows[] = {
      {"(01)09501101530003(17)140704(10)AB-123",
       "0109501101530003"
       "17140704"
       "10AB-123"},
      {"(01)09520123456788(10)ABC123(21)12345",
       "0109520123456788"
       "10ABC123" +
           GS + "2112345"},
      {"(10)AB-123(01)09501101530003", "10AB-123" + GS + "0109501101530003"},
      {"(8005)000100(01)09501101530003", "8005000100" + GS + "0109501101530003"},
      {"(3103)000189(15)251231",
       "3103000189"
       "15251231"},
      {"(253)4601234567893ABC(17)251231", "2534601234567893ABC" + GS + "17251231"},
      {"(400)1234ABCD5678(91)abc123456", "4001234ABCD5678" + GS + "91abc123456"},
      {"(02)09501101530003(37)12(10)12345A",
       "0209501101530003"
       "3712" +
           GS + "1012345A"},
      {"(10)1234567890123456789(21)12345678901234567890(30)1",
       "101234567890123456789" + GS + "2112345678901234567890" + GS + "301"},
  };
  for (const auto& row : rows)
    for (double dpi : {96.0, 300.0})
      ExpectScans(TSymbology::Ean128, row.Entry, row.Data, "]C1", dpi);
}

// Seeded entries that switch subsets: digit runs, capitals, lower case,
// controls and blanks, up to the 48 characters the symbology takes.
TEST_F(Code128Scan, ShortestSymbolReadsAsTheEntry) {
  std::mt19937 random(20261224);
  const std::string pools[] = {"0123456789", "ABCDEFXYZ", "abcxyz", "\x01\x09\x1B\x1F\x7F", " -./"};
  for (int i = 0; i < 60; ++i) {
    std::string e;
    const int length = std::uniform_int_distribution<int>(1, 48)(random);
    while (static_cast<int>(e.size()) < length) {
      const std::string& pool = pools[std::uniform_int_distribution<int>(0, 4)(random)];
      const int run = std::uniform_int_distribution<int>(1, 8)(random);
      for (int k = 0; k < run && static_cast<int>(e.size()) < length; ++k)
        e += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    }
    ExpectScans(TSymbology::Code128, e, e, "]C0", i % 5 == 0 ? 96.0 : 300.0);
  }
}

}  // namespace
