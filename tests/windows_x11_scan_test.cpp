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
#include "tests/windows_scan_rows.h"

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

// One session for all rows: each row opens its window, is grabbed from the
// screen, and goes back.
TEST_F(X11ScanTest, LongestEntriesScanFromTheScreen) {
  std::vector<TScanRow> rows = LongestEntries();
  rows.insert(
      rows.end(),
      {{"Code128BCommon", bf128, [](TProgram& p) { p.Form128.c128b->setChecked(true); }, "2222223",
        BarcodeFormat::Code128, "2222223", ""},
       {"Ean13", bfEan, NoOptions, "400638133393", BarcodeFormat::EAN13, "4006381333931", ""},
       {"UpcA", bfEan, NoOptions, "03600029145", BarcodeFormat::UPCA, "036000291452", ""}});
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const TScanRow& row = rows[n];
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
    if (!scan.Found) image.save(QStringLiteral("x11_scan_%1.png").arg(int(n)));
    EXPECT_TRUE(scan.Found) << "the screen's display does not scan; its picture: x11_scan_" << n
                            << ".png";
    EXPECT_EQ(scan.Text, row.Data);
    Click(w.Button1);  // back to the selection window
  }
}

}  // namespace
