// Each window's display, grabbed as pixels after its activation, read back
// by ZXing-C++: the symbol on the screen carries what the user typed.
#include <QCheckBox>
#include <QRadioButton>

#include "scan.h"
#include "windows_fixture.h"

namespace {

using ZXing::BarcodeFormat;

struct TScanRow {
  const char* Name;
  QAbstractButton* (*Opener)(TProgram&);
  TBarcodeWindow& (*Window)(TProgram&);
  void (*Options)(TProgram&);  // set before opening
  std::string Entry;
  BarcodeFormat Format;
  std::string Data;
  std::string SymbologyIdentifier;  // empty: not checked
};

void PrintTo(const TScanRow& row, std::ostream* os) { *os << row.Name; }

void NoOptions(TProgram&) {}

QAbstractButton* Open39(TProgram& p) { return p.Auswahl.code39; }
QAbstractButton* Open25(TProgram& p) { return p.Auswahl.code25; }
QAbstractButton* Open128(TProgram& p) { return p.Auswahl.Code128; }
QAbstractButton* OpenEan(TProgram& p) { return p.Auswahl.Button1; }
TBarcodeWindow& W39(TProgram& p) { return p.Form39; }
TBarcodeWindow& W25(TProgram& p) { return p.Form2of5; }
TBarcodeWindow& W128(TProgram& p) { return p.Form128; }
TBarcodeWindow& WEan(TProgram& p) { return p.FormEan; }

const TScanRow kRows[] = {
    // the initial entry in every window
    {"Code39", Open39, W39, NoOptions, "2222223", BarcodeFormat::Code39, "2222223", ""},
    {"Interleaved2of5", Open25, W25, NoOptions, "2222223", BarcodeFormat::ITF, "22222230", ""},
    {"Code128B", Open128, W128, NoOptions, "2222223", BarcodeFormat::Code128, "2222223", "]C0"},
    {"Ean8", OpenEan, WEan, NoOptions, "2222223", BarcodeFormat::EAN8, "22222237", ""},
    // further symbologies and options
    // seven characters fill the display's width
    {"Code39Text", Open39, W39, NoOptions, "B-2 $/%", BarcodeFormat::Code39, "B-2 $/%", ""},
    {"Code39Demo", Open39, W39, [](TProgram& p) { p.Auswahl.DemoFonts->setChecked(true); },
     "DEMO 39", BarcodeFormat::Code39, "DEMO 39", ""},
    {"PostCode", Open25, W25, [](TProgram& p) { p.Form2of5.PostFont->setChecked(true); },
     "12345678", BarcodeFormat::ITF, "12345678", ""},
    {"Code128A", Open128, W128, [](TProgram& p) { p.Form128.c128a->setChecked(true); }, "AB 12",
     BarcodeFormat::Code128, "AB 12", "]C0"},
    {"Code128C", Open128, W128, [](TProgram& p) { p.Form128.c128c->setChecked(true); },
     "0123456789", BarcodeFormat::Code128, "0123456789", "]C0"},
    {"Ean128", Open128, W128, [](TProgram& p) { p.Form128.c128ean->setChecked(true); }, "10AB1",
     BarcodeFormat::Code128, "10AB1", "]C1"},
    {"Ean13", OpenEan, WEan, NoOptions, "400638133393", BarcodeFormat::EAN13, "4006381333931", ""},
    {"UpcA", OpenEan, WEan, NoOptions, "03600029145", BarcodeFormat::UPCA, "036000291452", ""},
};

class DisplayScan : public WindowsTest, public ::testing::WithParamInterface<TScanRow> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(LoadBarcodeFonts(), 10); }
};

TEST_P(DisplayScan, DecodesToTheEntry) {
  const TScanRow& row = GetParam();
  row.Options(*P);
  OpenWith(row.Opener(*P), row.Entry);
  TBarcodeWindow& w = row.Window(*P);
  ASSERT_EQ(ShownLines(*w.Display).size() >= 1, true);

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
