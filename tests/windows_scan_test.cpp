// Each window's display, grabbed as pixels after its activation, read back
// by ZXing-C++: the symbol on the screen carries what the user typed.
#include <QCheckBox>
#include <QRadioButton>

#include "tests/scan.h"
#include "tests/windows_fixture.h"

namespace {

using ZXing::BarcodeFormat;

struct TScanRow {
  const char* Name;
  TBarcodeForm Form;
  void (*Options)(TProgram&);  // set before opening
  std::string Entry;
  BarcodeFormat Format;
  std::string Data;
  std::string SymbologyIdentifier;  // empty: not checked
};

void PrintTo(const TScanRow& row, std::ostream* os) { *os << row.Name; }

void NoOptions(TProgram&) {}

const TScanRow kRows[] = {
    // the initial entry in every window
    {"Code39", bf39, NoOptions, "2222223", BarcodeFormat::Code39, "2222223", ""},
    {"Interleaved2of5", bf2of5, NoOptions, "2222223", BarcodeFormat::ITF, "22222230", ""},
    {"Code128B", bf128, NoOptions, "2222223", BarcodeFormat::Code128, "2222223", "]C0"},
    {"Ean8", bfEan, NoOptions, "2222223", BarcodeFormat::EAN8, "22222237", ""},
    // further symbologies and options
    // seven characters fill the display's width
    {"Code39Text", bf39, NoOptions, "B-2 $/%", BarcodeFormat::Code39, "B-2 $/%", ""},
    {"Code39Demo", bf39, [](TProgram& p) { p.Auswahl.DemoFonts->setChecked(true); }, "DEMO 39",
     BarcodeFormat::Code39, "DEMO 39", ""},
    {"PostCode", bf2of5, [](TProgram& p) { p.Form2of5.PostFont->setChecked(true); }, "12345678",
     BarcodeFormat::ITF, "12345678", ""},
    {"Code128A", bf128, [](TProgram& p) { p.Form128.c128a->setChecked(true); }, "AB 12",
     BarcodeFormat::Code128, "AB 12", "]C0"},
    {"Code128C", bf128, [](TProgram& p) { p.Form128.c128c->setChecked(true); }, "0123456789",
     BarcodeFormat::Code128, "0123456789", "]C0"},
    {"Ean128", bf128, [](TProgram& p) { p.Form128.c128ean->setChecked(true); }, "10AB1",
     BarcodeFormat::Code128, "10AB1", "]C1"},
    {"Ean13", bfEan, NoOptions, "400638133393", BarcodeFormat::EAN13, "4006381333931", ""},
    {"UpcA", bfEan, NoOptions, "03600029145", BarcodeFormat::UPCA, "036000291452", ""},
};

class DisplayScan : public WindowsTest, public ::testing::WithParamInterface<TScanRow> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(LoadBarcodeFonts(), 10); }
};

TEST_P(DisplayScan, DecodesToTheEntry) {
  const TScanRow& row = GetParam();
  row.Options(*P);
  OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
  TBarcodeWindow& w = P->Window(row.Form);
  // The barcode line, and the readable line beneath except for EAN and UPC.
  const std::vector<TShownLine> lines = ShownLines(*w.Display);
  ASSERT_EQ(lines.size(), row.Form == bfEan ? 1u : 2u);
  EXPECT_FALSE(lines.front().Face.isEmpty()) << "a barcode line, not a message";

  const QImage image = w.Display->grab().toImage();
  const TScan scan = ScanImage(image, row.Format);
  if (!scan.Found)
    image.save(QStringLiteral("display_scan_%1.png").arg(QLatin1StringView(row.Name)));
  ASSERT_TRUE(scan.Found) << "display does not scan; its picture: display_scan_" << row.Name
                          << ".png";
  EXPECT_EQ(scan.Text, row.Data);
  if (!row.SymbologyIdentifier.empty()) {
    EXPECT_EQ(scan.SymbologyIdentifier, row.SymbologyIdentifier);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, DisplayScan, ::testing::ValuesIn(kRows),
                         [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
