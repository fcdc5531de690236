// The web tests' view of the decoders and of the published examples, for
// the Node scripts beside this file:
//   web_oracle cases          the published examples and the rows' own cases
//                             for the page, one JSON object a line
//   web_oracle longest        each row's longest entry on the page, likewise
//   web_oracle decode [--code39-extended] PNG...
//                             every linear symbol that ZXing-C++ reads in
//                             each picture, one JSON object a picture
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "encoding/cp1252.h"
#include "tests/formats.h"
#include "tests/full_ascii.h"
#include "tests/ink_crop.h"
#include "tests/published_examples.h"
#include "tests/row_cases.h"

namespace {

std::string Utf8(std::string_view cp1252) {
  std::string text;
  Cp1252ToUtf8(cp1252, text);
  return text;
}

nlohmann::json OptionsOf(const TSymbologyOptions& o) {
  nlohmann::json options = nlohmann::json::object();
  if (o.Demo) options["demo"] = true;
  if (o.Post) options["post"] = true;
  if (o.CheckDigit) options["checkDigit"] = true;
  return options;
}

int Cases() {
  for (const published::TExample& e : published::Examples()) {
    nlohmann::json row = {
        {"symbology", std::string(SymbologyName(e.Options.Symbology))},
        {"options", OptionsOf(e.Options)},
        {"entry", Utf8(e.Entry)},
        {"decoded", Utf8(e.Scanned)},
        {"format", ZXing::ToString(FormatOf(e.Options.Symbology, e.Scanned))},
        // Code 39 full ASCII: ZXing-C++ in its extended mode reads the
        // entry, zbar the pairs
        {"extended", e.Options.Symbology == TSymbology::Code39Ext},
        {"zbarText", e.Options.Symbology == TSymbology::Code39Ext
                         ? full_ascii::Pairs(e.Entry) +
                               (e.Options.CheckDigit
                                    ? std::string(1, full_ascii::Mod43(full_ascii::Pairs(e.Entry)))
                                    : "")
                         : Utf8(e.Scanned)},
        {"note", Utf8(e.Note)},
    };
    std::cout << row.dump() << '\n';
  }
  // Each row's own cases for the page: the entry in UTF-8 (a
  // two-dimensional row's is already), what a scanner reads as ZXing gives
  // it; zbar reads no Data Matrix.
  for (const row_cases::TRowCases& block : row_cases::Table())
    for (const row_cases::TRowCase& c : block.Page) {
      const TSymbologyRow& registry = RowOf(c.Options.Symbology);
      nlohmann::json row = {
          {"symbology", std::string(registry.Name)},
          {"options", OptionsOf(c.Options)},
          {"entry", registry.Matrix ? c.Entry : Utf8(c.Entry)},
          {"decoded", c.Scanned},
          {"format", ZXing::ToString(FormatOf(c.Options.Symbology, c.Scanned))},
          {"note", c.Note},
      };
      if (registry.ZbarTypes.empty()) row["zbarReads"] = false;
      std::cout << row.dump() << '\n';
    }
  return 0;
}

// Each row's longest entry on the page: its block's PageLongest, else its
// Longest; zbar's reading where the entry is Code 39 full ASCII (the pairs).
int Longest() {
  for (const row_cases::TRowCases& block : row_cases::Table()) {
    const row_cases::TLongest& l =
        block.PageLongest.Entry.empty() ? block.Longest : block.PageLongest;
    if (l.Entry.empty()) continue;
    const TSymbologyRow& registry = RowOf(block.Symbology);
    nlohmann::json row = {{"symbology", std::string(registry.Name)},
                          {"entry", registry.Matrix ? l.Entry : Utf8(l.Entry)}};
    if (l.Decoded.empty()) {
      row["format"] = nullptr;  // no decoder reads it
    } else {
      row["format"] = ZXing::ToString(FormatOf(block.Symbology, l.Decoded));
      row["decoded"] = l.Decoded;
    }
    if (l.Extended) {
      row["extended"] = true;
      row["zbarText"] = l.Zbar;
    }
    // zbar reads no Data Matrix; it must read nothing of MSI and the rest
    if (registry.ZbarTypes.empty() && !l.Decoded.empty()) row["zbarReads"] = false;
    std::cout << row.dump() << '\n';
  }
  return 0;
}

int Decode(int argc, char** argv) {
  int first = 2;
  const bool extended = argc > 2 && std::string(argv[2]) == "--code39-extended";
  if (extended) ++first;
  for (int i = first; i < argc; ++i) {
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_Grayscale8);
    nlohmann::json symbols = nlohmann::json::array();
    if (!image.isNull()) {
      const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                  ZXing::ImageFormat::Lum, static_cast<int>(image.bytesPerLine()));
      // One format at a time: this ZXing-C++ asserts when ReadBarcodes
      // finds several linear symbols at once.
      using ZXing::BarcodeFormat;
      for (BarcodeFormat format :
           {BarcodeFormat::Codabar, BarcodeFormat::Code39, BarcodeFormat::Code93,
            BarcodeFormat::Code128, BarcodeFormat::EAN8, BarcodeFormat::EAN13, BarcodeFormat::ITF,
            BarcodeFormat::UPCA, BarcodeFormat::UPCE, BarcodeFormat::DataBar,
            BarcodeFormat::DataBarExpanded, BarcodeFormat::QRCode, BarcodeFormat::DataMatrix}) {
        ZXing::DecodeHints hints;
        // add-ons after a space, Codabar with its start and stop, Code 128
        // as ISO 8859-1, Code 39 full ASCII where asked
        hints.setFormats(format)
            .setTryRotate(false)
            .setTryCode39ExtendedMode(extended)
            .setReturnCodabarStartEnd(true)
            .setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read)
            .setCharacterSet("ISO-8859-1");
        ZXing::Result r = ZXing::ReadBarcode(view, hints);
        if (!r.isValid() && format == BarcodeFormat::DataMatrix) {
          const QImage ink = CroppedToInk(image);
          r = ZXing::ReadBarcode(ZXing::ImageView(ink.constBits(), ink.width(), ink.height(),
                                                  ZXing::ImageFormat::Lum,
                                                  static_cast<int>(ink.bytesPerLine())),
                                 hints);
        }
        if (r.isValid())
          symbols.push_back({{"format", ZXing::ToString(r.format())},
                             {"text", r.text()},
                             {"symbologyIdentifier", r.symbologyIdentifier()}});
      }
    }
    std::cout << nlohmann::json{{"file", argv[i]},
                                {"loaded", !image.isNull()},
                                {"symbols", symbols}}
                     .dump()
              << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "cases") return Cases();
  if (command == "longest") return Longest();
  if (command == "decode") {
    QGuiApplication app(argc, argv);  // QImage's format plugins
    return Decode(argc, argv);
  }
  std::cerr << "usage: web_oracle cases | longest | decode PNG...\n";
  return 2;
}
