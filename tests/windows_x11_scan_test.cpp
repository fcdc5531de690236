// The longest entry of each window, and common ones, shown under a real X
// server with a window manager and read back by ZXing-C++ from the pixels
// the X server holds for the display: the symbol on one line, the readable
// line beneath it in view.
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <iostream>

#include "fonts/faces.h"
#include "tests/scan.h"
#include "tests/windows_fixture.h"

namespace {

using ZXing::BarcodeFormat;

class X11ScanTest : public WindowsTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != u"xcb")
      GTEST_SKIP() << "needs an X server with a window manager (tests/x11_session.sh)";
    ASSERT_EQ(LoadBarcodeFonts(), kBarcodeFontCount);
    WindowsTest::SetUp();
  }
};

struct TX11Row {
  const char* Name;
  TBarcodeForm Form;
  void (*Options)(TProgram&);  // set before opening
  std::string Entry;
  BarcodeFormat Format;
  std::string Data;
};

void NoOptions(TProgram&) {}

// One session for all rows: each row opens its window, is grabbed from the
// screen, and goes back.
TEST_F(X11ScanTest, LongestEntriesScanFromTheScreen) {
  const TX11Row rows[] = {
      {"Code 39, 18 characters", bf39, NoOptions, "ABCDEFGHIJKLMNOPQR", BarcodeFormat::Code39,
       "ABCDEFGHIJKLMNOPQR"},
      {"Code 39, three wide spaces each", bf39, NoOptions, "+%+%+%+%+%+%+%+%+%",
       BarcodeFormat::Code39, "+%+%+%+%+%+%+%+%+%"},
      {"2 of 5, 25 digits", bf2of5, NoOptions, "1234567890123456789012345", BarcodeFormat::ITF,
       "12345678901234567890123450"},
      {"2 of 5 post-code, 25 digits", bf2of5,
       [](TProgram& p) { p.Form2of5.PostFont->setChecked(true); }, "9876543210987654321098765",
       BarcodeFormat::ITF, "98765432109876543210987650"},
      {"Code 128 B, 25 characters", bf128, NoOptions, "Barcode 128 B, 25 Zeichen",
       BarcodeFormat::Code128, "Barcode 128 B, 25 Zeichen"},
      {"Code 128 A, 25 characters", bf128, [](TProgram& p) { p.Form128.c128a->setChecked(true); },
       "CODE 128 A: 25 CHARACTERS", BarcodeFormat::Code128, "CODE 128 A: 25 CHARACTERS"},
      {"Code 128 C, 50 digits", bf128, [](TProgram& p) { p.Form128.c128c->setChecked(true); },
       "98765432109876543210987654321098765432109876543210", BarcodeFormat::Code128,
       "98765432109876543210987654321098765432109876543210"},
      {"Code 128 B, common", bf128, [](TProgram& p) { p.Form128.c128b->setChecked(true); },
       "2222223", BarcodeFormat::Code128, "2222223"},
      {"EAN-13", bfEan, NoOptions, "400638133393", BarcodeFormat::EAN13, "4006381333931"},
      {"UPC-A", bfEan, NoOptions, "03600029145", BarcodeFormat::UPCA, "036000291452"},
  };
  for (const TX11Row& row : rows) {
    SCOPED_TRACE(row.Name);
    row.Options(*P);
    OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
    TBarcodeWindow& w = P->Window(row.Form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Settle();

    const QTextDocument& document = *w.Display->document();
    EXPECT_EQ(document.firstBlock().layout()->lineCount(), 1) << "the symbol wraps";
    EXPECT_LE(document.size().height(), w.Display->viewport()->height());

    // At a fractional device pixel ratio (a 120-dpi desktop: 1.25) Qt
    // switches hinting off, and a module of 1.25 device pixels is drawn
    // grey; the symbol still fits, but only whole ratios are scanned.
    if (w.devicePixelRatio() != std::round(w.devicePixelRatio())) {
      std::cout << row.Name << ": not scanned at a device pixel ratio of " << w.devicePixelRatio()
                << "\n";
      Click(w.Button1);
      continue;
    }
    const QPoint at = w.Display->mapTo(&w, QPoint(0, 0));
    const QImage image =
        w.screen()
            ->grabWindow(w.winId(), at.x(), at.y(), w.Display->width(), w.Display->height())
            .toImage();
    const TScan scan = ScanImage(image, row.Format);
    if (!scan.Found) image.save(QStringLiteral("x11_scan_%1.png").arg(int(&row - rows)));
    EXPECT_TRUE(scan.Found) << "the screen's display does not scan; its picture: x11_scan_"
                            << (&row - rows) << ".png";
    EXPECT_EQ(scan.Text, row.Data);
    Click(w.Button1);  // back to the selection window
  }
}

}  // namespace
