// The fonts as the displays show them: rich text at the windows' sizes on a
// 96-dpi screen, the codes that Qt likes to hide, and the displays' sizes.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <string>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "fonts/faces.h"
#include "scan.h"
#include "windows/barcode_fonts.h"
#include "windows/qt_cp1252.h"

namespace {

using ZXing::BarcodeFormat;

constexpr int kDotsPerMeter96 = 3780;  // 96 dpi
constexpr int kDocumentMargin = 4;     // QTextDocument's default

QString FamilyOf(const TEncodeOutcome& outcome) {
  return QString::fromLatin1(outcome.FontName.data(),
                             static_cast<qsizetype>(outcome.FontName.size()));
}

QFont FontOf(const TEncodeOutcome& outcome, QPaintDevice* device) {
  QFont font(FamilyOf(outcome));
  font.setPointSize(outcome.FontSize);
  font.setHintingPreference(QFont::PreferFullHinting);  // as the displays set it
  return QFont(font, device);
}

struct TDisplay {
  QImage Image;
  double ContentHeight = 0;  // of the laid-out document, margins included
  int BarLines = 0;          // the lines the barcode takes
};

// Draws an outcome the way a barcode window's display holds it: the barcode
// line in its face and size, the plain line in "Arial" 10 beneath, on the
// display's grey, in a rich-text document as wide as the display. Glyphs
// are placed on whole pixels (see ScanImage).
TDisplay RenderInDisplay(const TEncodeOutcome& outcome, QSize size, bool centred) {
  TDisplay display;
  display.Image = QImage(size, QImage::Format_RGB32);
  display.Image.setDotsPerMeterX(kDotsPerMeter96);
  display.Image.setDotsPerMeterY(kDotsPerMeter96);
  display.Image.fill(QColor(240, 240, 240));

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&display.Image);
  document.setTextWidth(size.width());
  QTextCursor cursor(&document);
  QTextBlockFormat block;
  if (centred) block.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(block);
  QTextCharFormat bar;
  bar.setFontFamilies({FamilyOf(outcome)});
  bar.setFontPointSize(outcome.FontSize);
  bar.setFontHintingPreference(QFont::PreferFullHinting);
  cursor.insertText(FromCp1252(outcome.BarText), bar);
  if (outcome.HasPlainLine) {
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(kPlainFontSize);
    cursor.insertBlock();
    cursor.insertText(QString::fromLatin1(outcome.PlainLine.c_str()), plain);
  }
  display.ContentHeight = document.size().height();
  display.BarLines = document.firstBlock().layout()->lineCount();

  QPainter painter(&display.Image);
  document.drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return display;
}

class FontsRender : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount) << "faces loaded"; }
};

// Qt hides U+00AD, the soft hyphen, when the font has only a Unicode cmap;
// the symbol cmap makes it draw code 173 like any other character. Code 160
// (no-break space) must not turn into a space either.
TEST_F(FontsRender, SoftHyphenAndNoBreakSpaceAreDrawn) {
  struct TRow {
    TEncodeOutcome Outcome;
    char16_t Code;
    BarcodeFormat Format;
    const char* Note;
  };
  const TRow rows[] = {
      {Encode128("AB", false, cvB), 0xAD, BarcodeFormat::Code128, "check character 173"},
      {Encode128("0050", false, cvC), 0xAD, BarcodeFormat::Code128, "check character 173"},
      {Encode2of5("909090", false, false), 0xA0, BarcodeFormat::ITF, "pair 90 is code 160"},
      {Encode2of5("909090", false, true), 0xA0, BarcodeFormat::ITF, "pair 90 is code 160"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Note);
    ASSERT_EQ(row.Outcome.Kind, eoBarcode);
    const QString text = FromCp1252(row.Outcome.BarText);
    ASSERT_TRUE(text.contains(QChar(row.Code)));

    // One glyph per character, each with the advance the font gives it.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(kDotsPerMeter96);
    device.setDotsPerMeterY(kDotsPerMeter96);
    const QFont font = FontOf(row.Outcome, &device);
    QTextLayout layout(text, font, &device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_EQ(runs.size(), 1);
    const QRawFont raw = runs[0].rawFont();
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    ASSERT_EQ(glyphs.size(), text.size());
    EXPECT_EQ(glyphs, raw.glyphIndexesForString(text));
    double advances = 0;
    for (const QPointF& a : raw.advancesForGlyphIndexes(glyphs)) advances += a.x();
    EXPECT_DOUBLE_EQ(layout.lineAt(0).naturalTextWidth(), advances);

    // And the symbol scans, drawn by QPainter and by a rich-text document.
    EXPECT_TRUE(ScanImage(RenderBarText(row.Outcome, 96), row.Format).Found);
    const TDisplay display = RenderInDisplay(row.Outcome, QSize(400, 120), false);
    EXPECT_TRUE(ScanImage(display.Image, row.Format).Found);
  }
}

// The longest symbol each window admits, and the common ones, fit its
// display at the window's point size on a 96-dpi screen: one line, with the
// plain line beneath, and they scan from the display's pixels. Fully hinted
// the module is 1 px (2 px for EAN/UPC), a wide element of Code 39 and
// 2 of 5 2 px.
TEST_F(FontsRender, SymbolsFitTheirDisplays) {
  struct TRow {
    TEncodeOutcome Outcome;
    BarcodeFormat Format;
    QSize Display;  // the display control of the window
    bool Centred;
    int WidthPx;  // quiet zones in glyphs included
    const char* Note;
  };
  const QSize k39(329, 73), k2of5(329, 97), k128(369, 73), kEan(337, 105);
  const std::string digits50 = "01234567890123456789012345678901234567890123456789";
  const TRow rows[] = {
      // 18 * 13 + 2 * 17: a character 6 + 3 * 2 px and its 1 px gap, "*" 2 px more on
      // either side
      {Encode39("ABCDEFGHIJKLMNOPQR", false), BarcodeFormat::Code39, k39, false, 268,
       "Code 39, 18 characters"},
      {Encode39("+%+%+%+%+%+%+%+%+%", false), BarcodeFormat::Code39, k39, false, 268,
       "Code 39, 18 characters with three wide spaces each"},
      {Encode39("ABC-12", false), BarcodeFormat::Code39, k39, false, 6 * 13 + 2 * 17,
       "Code 39, 6 characters"},
      // (10 + 4) + 13 * (6 + 4 * 2) + (2 + 2 + 10): start, 13 pairs, stop
      {Encode2of5("1234567890123456789012345", false, false), BarcodeFormat::ITF, k2of5, false, 210,
       "Interleaved 2 of 5, 25 digits"},
      {Encode2of5("1234567890123456789012345", false, true), BarcodeFormat::ITF, k2of5, false, 210,
       "Interleaved 2 of 5, 25 digits, post-code face"},
      // 10 + 11 + 25 * 11 + 11 + 13 + 10: start, data, check, stop
      {Encode128("ABCDEFGHIJKLMNOPQRSTUVWXY", false, cvB), BarcodeFormat::Code128, k128, false, 330,
       "Code 128 B, 25 characters"},
      {Encode128("ABCDEFGHIJKLMNOPQRSTUVWXY", false, cvA), BarcodeFormat::Code128, k128, false, 330,
       "Code 128 A, 25 characters"},
      {Encode128(digits50, false, cvC), BarcodeFormat::Code128, k128, false, 330,
       "Code 128 C, 50 digits"},
      {EncodeEan("400638133393", false), BarcodeFormat::EAN13, kEan, true, (11 + 95) * 2, "EAN-13"},
      {EncodeEan("03600029145", false), BarcodeFormat::UPCA, kEan, true, 95 * 2, "UPC-A"},
      {EncodeEan("9638507", false), BarcodeFormat::EAN8, kEan, true, 67 * 2, "EAN-8"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Note);
    ASSERT_EQ(row.Outcome.Kind, eoBarcode);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(kDotsPerMeter96);
    device.setDotsPerMeterY(kDotsPerMeter96);
    const double width = QFontMetricsF(FontOf(row.Outcome, &device), &device)
                             .horizontalAdvance(FromCp1252(row.Outcome.BarText));
    EXPECT_DOUBLE_EQ(width, row.WidthPx);
    EXPECT_LE(width, row.Display.width() - 2 * kDocumentMargin);

    const TDisplay display = RenderInDisplay(row.Outcome, row.Display, row.Centred);
    EXPECT_EQ(display.BarLines, 1) << "the symbol wraps";
    EXPECT_LE(display.ContentHeight, row.Display.height())
        << "the lines do not fit the display's height";
    const TScan scan = ScanImage(display.Image, row.Format);
    EXPECT_TRUE(scan.Found);
  }
}

}  // namespace
