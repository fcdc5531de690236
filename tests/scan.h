// Rendering barcode strings in the barcode fonts, and reading symbols back
// from pixels with ZXing-C++: the test oracle for the fonts and the windows.
#pragma once

#include <ZXing/BarcodeFormat.h>

#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "encoding/outcome.h"
#include "encoding/symbology.h"
#include "tests/formats.h"

struct TScan {
  bool Found = false;  // a symbol of the format was read
  ZXing::BarcodeFormat Format = ZXing::BarcodeFormat::None;
  std::string Text;                 // the decoded data, UTF-8
  std::string Bytes;                // the data as the symbol holds it, before any character set
  std::string SymbologyIdentifier;  // "]C1" for GS1-128, "]C0", "]E0"...
};

// Loads our faces on the first call and returns how many loaded, so that a
// fixture's SetUp can assert kBarcodeFontCount for every test. (An
// assertion in SetUpTestSuite would only mark the suite's tests skipped,
// which CTest counts as passed.)
int BarcodeFontsLoaded();

// Decodes `image` (any QImage format; read as 8-bit grey) looking for
// `format` alone, across the whole image, so a widget grab with the symbol
// anywhere on a light background will do.
//
// At 96 dpi the fonts' bar edges fall on pixel edges when a glyph run starts
// on a whole pixel. A run placed at a half pixel (a centred line whose free
// width is odd, drawn with Qt's default subpixel glyph positioning) turns
// every edge into a grey column and does not decode;
// QFont::PreferFullHinting makes Qt place glyphs on whole pixels.
//
// EAN/UPC add-ons are read (the text: the main number, a space, the
// add-on), Codabar with its start and stop, Code 128 as ISO 8859-1 (its
// default interpretation; unasked, ZXing guesses), and with
// `code39Extended` Code 39 in full ASCII.
TScan ScanImage(const QImage& image, ZXing::BarcodeFormat format, bool code39Extended = false);

// Draws `outcome.BarText` in `outcome.FontName` at `outcome.FontSize`
// points on white, at `dpi` pixels per inch, with QPainter. `marginEm`
// (in ems of the font) of white is left on either side of the line; the
// quiet zones that start and stop glyphs carry come on top of it. Returns a
// null image when the face is not available (load it with
// LoadBarcodeFonts first).
QImage RenderBarText(const TEncodeOutcome& outcome, double dpi, double marginEm = 1.0);

// What zbar (zbarimg, Debian's zbar-tools) reads from `image`: the data of
// the one symbol it finds, an EAN/UPC add-on after a space; "<none>" where it
// reads nothing, "<several>" where it reads more than one symbol; std::nullopt
// where zbarimg cannot run. UPC-E, the add-ons and Codabar are enabled, and
// Interleaved 2 of 5 from 4 digits. `binary`: the bytes of a 2D symbol's
// data as it holds them, with no character set guessed (a payment code's
// UTF-8 without an ECI), several symbols' run together.
std::optional<std::string> ZbarImage(const QImage& image, bool binary = false);
