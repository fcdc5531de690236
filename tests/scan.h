// Rendering barcode strings in the barcode fonts, and reading symbols back
// from pixels with ZXing-C++: the test oracle for the fonts and the windows.
#pragma once

#include <string>

#include <QImage>
#include <QString>
#include <ZXing/BarcodeFormat.h>

#include "outcome.h"

struct TScan {
  bool Found = false;                       // a symbol of the format was read
  ZXing::BarcodeFormat Format = ZXing::BarcodeFormat::None;
  std::string Text;                         // the decoded data, UTF-8
  std::string SymbologyIdentifier;          // "]C1" for GS1-128, "]C0", "]E0"...
};

// Decodes `image` (any QImage format; converted to 8-bit grey) looking for
// `format` alone. Reads across the whole image, also with the symbol off
// centre or on a coloured background, as a widget grab gives it.
TScan ScanImage(const QImage& image, ZXing::BarcodeFormat format);

// The Unicode form of a barcode string, as the display and the clipboard
// receive it (Windows-1252; 160..255 become U+00A0..U+00FF).
QString BarTextToQString(const std::string& barText);

// Draws `outcome.BarText` in `outcome.FontName` at `outcome.FontSize`
// points, on white, at `dpi` pixels per inch, with a margin of white around
// the line (quiet zones come from the glyphs; the margin only keeps the ink
// off the image edge). The fonts must have been loaded (LoadBarcodeFonts).
QImage RenderBarText(const TEncodeOutcome& outcome, double dpi);

// The symbology a barcode font draws: Code39, ITF, Code128, or for the EAN
// fonts EAN8 | EAN13 | UPCA (pass the one expected to ScanImage).
ZXing::BarcodeFormat FormatOfFont(std::string_view fontName);
