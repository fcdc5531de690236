// Decodes the barcode on each page image given: one line per file,
// "<format> <symbology identifier> <text>", or "none" where nothing reads.
// The texts are printed as JSON strings, so that any byte survives.
// --ean-addons first reads an EAN/UPC add-on too, its digits after the
// main number's in the text. --crop reads each image cut to the box of its
// dark pixels and a margin, as a reader aimed at the symbol sees it: a
// matrix symbol of a few hundred pixels on a whole page at 600 dpi is
// otherwise not found.
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <string>

#include "batch/json.h"
#include "tests/formats.h"


namespace {

// The part of `page` that holds its dark pixels, with a margin of an
// eighth of the box (20 pixels at least) of white around it.
QImage Cropped(const QImage& page) {
  int x0 = page.width(), y0 = page.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = 0; x < page.width(); ++x)
      if (line[x] < 128) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return page;
  const int margin = std::max(20, std::max(x1 - x0, y1 - y0) / 8);
  QImage out(x1 - x0 + 1 + 2 * margin, y1 - y0 + 1 + 2 * margin, QImage::Format_Grayscale8);
  out.fill(255);
  for (int y = y0; y <= y1; ++y)
    std::copy(page.constScanLine(y) + x0, page.constScanLine(y) + x1 + 1,
              out.scanLine(y - y0 + margin) + margin);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  bool addOns = false, crop = false;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    addOns = addOns || std::string(argv[first]) == "--ean-addons";
    crop = crop || std::string(argv[first]) == "--crop";
  }
  QImageReader::setAllocationLimit(0);  // a page at 600 dpi
  for (int i = first; i < argc; ++i) {
    QImage image =
        QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 2;
    }
    if (crop) image = Cropped(image);
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(image.bytesPerLine()));
    ZXing::DecodeHints hints;
    // The formats of every row; Code 39 as its characters (full ASCII as
    // its pairs), Codabar with its start and stop, with --ean-addons
    // EAN/UPC with an add-on after a space, Code 128 as ISO 8859-1 (its
    // default), which ZXing would otherwise guess.
    hints
        .setFormats(AllFormats())
        .setTryRotate(false)
        .setReturnCodabarStartEnd(true)
        .setEanAddOnSymbol(addOns ? ZXing::EanAddOnSymbol::Read : ZXing::EanAddOnSymbol::Ignore)
        .setCharacterSet("ISO-8859-1");
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) {
      std::printf("none\n");
      continue;
    }
    std::printf("%s %s %s\n", ZXing::ToString(result.format()),
                result.symbologyIdentifier().c_str(), JsonUtf8String(result.text()).c_str());
  }
  return 0;
}
