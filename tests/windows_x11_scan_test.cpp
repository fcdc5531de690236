// The longest entry of each window in each face, and common ones, shown
// under a real X server with a window manager and read back by ZXing-C++
// from the pixels the X server holds for the display: the symbol on one
// line on whole device pixels, the readable line beneath it in view, no
// caret after a click into the display. CTest runs the case once for each
// desktop scale (tests/windows.cmake), each in one session.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <iostream>

#include <ZXing/ReadBarcode.h>

#include "fonts/faces.h"
#include "tests/scan.h"
#include "tests/windows_fixture.h"
#include "tests/windows_scan_rows.h"
#include "tests/windows_weitere_rows.h"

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

// The symbol in the window of the other codes shown whole: a line of the
// display for each of its rows, the readable line beneath on one, all in
// view, on whole device pixels; false (and failures) otherwise.
bool ExpectShownWhole(const TFormWeitere& w) {
  const TSymbolDisplay& display = *w.Display;
  const QTextDocument& document = *display.document();
  // A symbol of several rows has a line for each.
  const int rows = RowOf(w.Symbology()).Matrix ? 1 + int(std::count(w.Shown().BarText.begin(),
                                                                    w.Shown().BarText.end(), '\n'))
                                               : 1;
  EXPECT_EQ(document.firstBlock().layout()->lineCount(), rows) << "the symbol wraps";
  if (document.blockCount() > 1) {
    EXPECT_EQ(document.lastBlock().layout()->lineCount(), 1) << "the readable line wraps";
  }
  EXPECT_LE(document.size().height(), display.viewport()->height());
  // Whole device pixels a module (two where the screen has room).
  EXPECT_GE(display.ModulePixels(), 1);
  EXPECT_TRUE(QRectF(display.viewport()->rect()).contains(display.SymbolRect()))
      << "the symbol is wider than the display";
  EXPECT_TRUE(w.rect().contains(display.geometry())) << "the display outside the window";
  return document.firstBlock().layout()->lineCount() == rows &&
         document.size().height() <= display.viewport()->height();
}

// The picture a reader aimed at the symbol takes: the display around it,
// the symbol in the middle. ZXing-C++ 1.4 as Debian builds it (without
// coroutines) looks for a Data Matrix only on the lines through the
// picture's centre, and a small symbol at the left of a wide display lies
// off them at 2 device pixels a pixel.
QImage SymbolPicture(TBarcodeWindow& w) {
  const TSymbolDisplay& display = *w.Display;
  const QRect symbol = display.SymbolRect().toAlignedRect().translated(
      display.viewport()->mapTo(&display, QPoint(0, 0)));
  const QPoint centre = symbol.center();
  const int half = std::min(centre.x(), display.width() - 1 - centre.x());
  const int halfHeight = std::min(centre.y(), display.height() - 1 - centre.y());
  const QPoint at = display.mapTo(&w, centre - QPoint(half, halfHeight));
  return w.screen()->grabWindow(w.winId(), at.x(), at.y(), 2 * half + 1, 2 * halfHeight + 1)
      .toImage();
}

// Every row in the full face and in its demo twin, each opened in its
// window, clicked into, grabbed from the screen, and back.
TEST_F(X11ScanTest, LongestEntriesScanFromTheScreen) {
  std::vector<TScanRow> rows = LongestEntries();
  rows.insert(rows.end(),
              {{"Code128BCommon", bf128, [](TProgram& p) { p.Form128.c128b->setChecked(true); },
                "2222223", BarcodeFormat::Code128, "2222223", ""},
               {"UpcA", bfEan, NoOptions, "03600029145", BarcodeFormat::UPCA, "036000291452", ""}});
  const qreal ratio = P->Auswahl.devicePixelRatioF();
  const qreal scale = ratio * P->Auswahl.logicalDpiX() / 96.0;
  std::cout << "device pixel ratio " << ratio << ", " << scale
            << " device pixels a pixel of a 96-dpi screen\n";
  int n = 0;
  for (const bool demo : {false, true}) {
    P->Auswahl.DemoFonts->setChecked(demo);
    for (const TScanRow& row : rows) {
      const std::string name = std::string(row.Name) + (demo ? "Demo" : "");
      SCOPED_TRACE(name);
      // The options of the row alone.
      P->Form2of5.PostFont->setChecked(false);
      P->Form128.c128b->setChecked(true);
      row.Options(*P);
      OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
      TBarcodeWindow& w = P->Window(row.Form);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      Settle();
      TSymbolDisplay& display = *w.Display;

      const QTextDocument& document = *display.document();
      EXPECT_EQ(document.firstBlock().layout()->lineCount(), 1) << "the symbol wraps";
      EXPECT_EQ(document.lastBlock().layout()->lineCount(), 1) << "the readable line wraps";
      EXPECT_LE(document.size().height(), display.viewport()->height());
      // Whole device pixels a module, the symbol inside the display.
      EXPECT_GE(display.ModulePixels(), 1);
      EXPECT_LE(display.ModulePixels(), std::max(1L, std::lround(scale)));
      EXPECT_TRUE(QRectF(display.viewport()->rect()).contains(display.SymbolRect()))
          << "the symbol is wider than the display";

      // A click right of the symbol puts the focus (and a caret, if there
      // were one) into the display.
      QTest::mouseClick(display.viewport(), Qt::LeftButton, {},
                        QPoint(display.viewport()->width() - 2, 10));
      Settle();
      EXPECT_TRUE(display.hasFocus());
      const QPoint at = display.mapTo(&w, QPoint(0, 0));
      const QImage image =
          w.screen()
              ->grabWindow(w.winId(), at.x(), at.y(), display.width(), display.height())
              .toImage();
      const TScan scan = ScanImage(image, row.Format);
      if (!scan.Found) image.save(QStringLiteral("x11_scan_%1.png").arg(n));
      EXPECT_TRUE(scan.Found) << "the screen's display does not scan; its picture: x11_scan_" << n
                              << ".png";
      EXPECT_EQ(scan.Text, row.Data);
      if (!row.SymbologyIdentifier.empty()) {
        EXPECT_EQ(scan.SymbologyIdentifier, row.SymbologyIdentifier);
      }
      // One line a row for tests/x11_scale_table.sh.
      const bool shown = document.firstBlock().layout()->lineCount() == 1 &&
                         document.lastBlock().layout()->lineCount() == 1 &&
                         document.size().height() <= display.viewport()->height();
      std::cout << "scan " << kBarcodeWindows[row.Form].WindowName << " " << name << ": "
                << (shown && scan.Found && scan.Text == row.Data ? "yes" : "no") << "\n";
      ++n;
      Click(w.Button1);  // back to the selection window
    }
  }
}

// Every row of the window of the other codes with its longest entry, in
// the full face, read from the screen by ZXing-C++ and zbar; the rows no
// decoder reads must read as nothing.
TEST_F(X11ScanTest, EveryOtherCodeScansFromTheScreen) {
  const bool zbar = ZbarImage(QImage(8, 8, QImage::Format_RGB32)).has_value();
  if (!zbar) ADD_FAILURE() << "zbarimg cannot run (Debian's zbar-tools)";
  TFormWeitere& w = P->FormWeitere;
  w.CheckDigit->setChecked(false);
  w.Post->setChecked(false);
  int n = 0;
  for (const TSymbology symbology : WeitereRows()) {
    const TSymbologyRow& registry = RowOf(symbology);
    const std::string name(registry.Name);
    SCOPED_TRACE(name);
    // A row of several fields takes them from its inputs:
    // EveryRowOfFieldsInTheOtherCodes.
    if (!registry.Fields.empty()) continue;
    const TWeitereRow* row = WeitereLongest(symbology);
    ASSERT_NE(row, nullptr) << "a row of the window without its longest entry (Longest in "
                               "tests/row_cases.cpp)";
    ASSERT_TRUE(w.ChooseSymbology(symbology));
    OpenWith(P->Auswahl.Weitere, std::string(row->Entry));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Settle();
    ASSERT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
    const bool shown = ExpectShownWhole(w);
    const QImage image = SymbolPicture(w);
    bool reads = true;
    if (row->Decoded.empty()) {
      for (const ZXing::BarcodeFormat format : AllFormats()) {
        const TScan scan = ScanImage(image, format);
        EXPECT_FALSE(scan.Found) << "read as " << ZXing::ToString(format) << ": " << scan.Text;
        reads = reads && !scan.Found;
      }
      if (zbar) {
        EXPECT_EQ(ZbarImage(image), "<none>");
        reads = reads && ZbarImage(image) == "<none>";
      }
    } else {
      const TScan scan = ScanImage(image, FormatOf(symbology, row->Decoded), row->Extended);
      EXPECT_TRUE(scan.Found) << "the screen's display does not scan; its picture: x11_weitere_"
                              << n << ".png";
      EXPECT_EQ(scan.Text, row->Decoded);
      reads = scan.Found && scan.Text == row->Decoded;
      if (zbar) {
        // zbar reads no Data Matrix: nothing, then.
        const std::string expected(registry.ZbarTypes.empty() ? std::string_view("<none>")
                                   : row->Zbar.empty()        ? row->Decoded
                                                              : row->Zbar);
        const std::optional<std::string> zbarRead = ZbarImage(image);
        EXPECT_EQ(zbarRead, expected) << "zbar";
        reads = reads && zbarRead == expected;
      }
    }
    if (!reads) image.save(QStringLiteral("x11_weitere_%1.png").arg(n));
    std::cout << "scan FormWeitere " << name << ": " << (shown && reads ? "yes" : "no") << "\n";
    ++n;
    Click(w.Button1);
  }
}

// The rows of several fields, each published example typed into the
// inputs as a user types it, the display read from the screen by ZXing-C++
// and zbar (which reads no Data Matrix) to exactly the payload.
TEST_F(X11ScanTest, EveryRowOfFieldsInTheOtherCodes) {
  const bool zbar = ZbarImage(QImage(8, 8, QImage::Format_RGB32)).has_value();
  if (!zbar) ADD_FAILURE() << "zbarimg cannot run (Debian's zbar-tools)";
  TFormWeitere& w = P->FormWeitere;
  int n = 0;
  for (const TSymbology symbology : WeitereRows()) {
    const TSymbologyRow& registry = RowOf(symbology);
    if (registry.Fields.empty()) continue;
    const std::string name(registry.Name);
    SCOPED_TRACE(name);
    const auto examples = std::count_if(
        std::begin(kWeitereFieldExamples), std::end(kWeitereFieldExamples),
        [&](const TWeitereFieldExample& e) { return e.Symbology == symbology; });
    EXPECT_GT(examples, 0) << "a row of fields without an example in tests/windows_weitere_rows.h";
    for (const TWeitereFieldExample& example : kWeitereFieldExamples) {
      if (example.Symbology != symbology) continue;
      SCOPED_TRACE(example.Note);
      ASSERT_TRUE(w.ChooseSymbology(symbology));
      OpenWith(P->Auswahl.Weitere, "");
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      const TFormWeitere::TFieldPane* pane = w.FieldPane();
      ASSERT_NE(pane, nullptr);
      ASSERT_LE(example.Fields.size(), pane->Inputs.size());
      TypeOverFields(pane->Inputs, example.Fields);
      Settle();
      ASSERT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
      const bool shown = ExpectShownWhole(w);
      const QImage image = SymbolPicture(w);
      // The payload's bytes: the payment codes carry UTF-8 without an ECI,
      // their character set named in the payload, where both readers would
      // guess another.
      const TScan scan = ScanImage(image, FormatOf(symbology, example.Decoded));
      EXPECT_TRUE(scan.Found) << "the screen's display does not scan; its picture: x11_fields_"
                              << n << ".png";
      EXPECT_EQ(scan.Bytes, example.Decoded);
      bool reads = shown && scan.Found && scan.Bytes == example.Decoded;
      if (zbar) {
        const std::string expected(registry.ZbarTypes.empty() ? std::string_view("<none>")
                                   : example.Zbar.empty()     ? example.Decoded
                                                              : example.Zbar);
        const std::optional<std::string> zbarRead = ZbarImage(image, true);
        EXPECT_EQ(zbarRead, expected) << "zbar";
        reads = reads && zbarRead == expected;
      }
      if (!reads) image.save(QStringLiteral("x11_fields_%1.png").arg(n));
      std::cout << "scan FormWeitere " << name << " (" << example.Note
                << "): " << (reads ? "yes" : "no") << "\n";
      ++n;
      Click(w.Button1);
    }
  }
}

}  // namespace
