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
#include <cstdio>
#include <string>

#include "batch/json.h"
#include "tests/formats.h"
#include "tests/ink_crop.h"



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
    if (crop) image = CroppedToInk(image);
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
