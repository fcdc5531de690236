// The command's output as a spreadsheet receives it, UTF-8 text, set in the
// font that --json names and read back with ZXing-C++: the strings survive
// the trip, the no-break space and code 173 (as U+F0AD) included.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "encoding/cp1252.h"
#include "encoding/symbology.h"
#include "fonts/faces.h"
#include "tests/batch_run.h"
#include "tests/published_examples.h"
#include "tests/scan.h"
#include "windows/barcode_fonts.h"

namespace {

using nlohmann::json;
using ZXing::BarcodeFormat;

struct TScanCase {
  std::vector<std::string> Args;
  std::string Entry;
  BarcodeFormat Format;
  std::string Decoded;
  const char* Note;
};

class BatchScan : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount); }
};

// Runs the command on one entry, renders its output line in the face its
// JSON names and scans it.
void ExpectScans(const TScanCase& row) {
  SCOPED_TRACE(row.Args[1] + " " + row.Entry + " " + row.Note);
  const TRun plain = RunEncode(row.Args, row.Entry + "\n");
  ASSERT_EQ(plain.Status, 0) << plain.Err;
  std::vector<std::string> args = row.Args;
  args.push_back("--json");
  const json described = json::parse(RunEncode(args, row.Entry + "\n").Out);

  TEncodeOutcome outcome;
  outcome.Kind = eoBarcode;
  ASSERT_EQ(Utf8ToCp1252(plain.Out.substr(0, plain.Out.size() - 1), outcome.BarText).What,
            TUtf8Error::ueNone);
  const std::string font = described.at("font");
  outcome.FontName = font;
  outcome.FontSize = described.at("size");

  const QImage image = RenderBarText(outcome, 96);
  ASSERT_FALSE(image.isNull()) << "face " << font << " not available";
  const TScan scan = ScanImage(image, row.Format, row.Args[1] == "code39ext");
  ASSERT_TRUE(scan.Found);
  EXPECT_EQ(scan.Text, row.Decoded);
  if (row.Args[1] == "ean128") {
    EXPECT_EQ(scan.SymbologyIdentifier, "]C1") << "not GS1-128";
  }
}

// Every published example, in the full and the demo face.
TEST_F(BatchScan, PublishedExamplesDecode) {
  for (const published::TExample& example : published::Examples()) {
    if (!published::Scannable(example)) continue;  // zint_oracle_test holds them
    for (bool demo : {false, true}) {
      TSymbologyOptions options = example.Options;
      options.Demo = demo;
      ExpectScans({ArgsFor(options), std::string(example.Entry),
                   FormatOf(options.Symbology, example.Scanned), std::string(example.Scanned),
                   example.Note.data()});
    }
  }
}

TEST_F(BatchScan, OutputLinesDecodeAsTheEntries) {
  const std::vector<TScanCase> rows = {
      {{"-s", "code39", "--demo"}, "A-B.C $/+%", BarcodeFormat::Code39, "A-B.C $/+%", "demo face"},
      {{"-s", "2of5"}, "90123456", BarcodeFormat::ITF, "90123456", "pair 90 is the no-break space"},
      {{"-s", "2of5", "--post"},
       "2468013",
       BarcodeFormat::ITF,
       "24680130",
       "post-code face, padded"},
      {{"-s", "code128a"}, "HELLO WORLD", BarcodeFormat::Code128, "HELLO WORLD", ""},
      {{"-s", "code128b"}, "Hello, World!", BarcodeFormat::Code128, "Hello, World!", ""},
      {{"-s", "code128b"}, "AB", BarcodeFormat::Code128, "AB", "check character: soft hyphen"},
      {{"-s", "code128c"}, "0098", BarcodeFormat::Code128, "0098", "check character 166"},
      {{"-s", "ean128"}, "0104012345678901", BarcodeFormat::Code128, "0104012345678901", "GS1-128"},
      {{"-s", "ean128"},
       "(01)09520123456788(10)ABC123(21)12345",
       BarcodeFormat::Code128,
       "0109520123456788"
       "10ABC123\x1D"
       "2112345",
       "GS1 data: GS at the separator"},
      {{"-s", "code128"},
       "Hello, World! 12345678",
       BarcodeFormat::Code128,
       "Hello, World! 12345678",
       "the shortest symbol: B, then C"},
  };
  for (const TScanCase& row : rows) ExpectScans(row);
}

}  // namespace
