// The format a scanner reports for a symbol of a symbology, from the
// registry's decoder formats (ZXing-C++'s names).
#pragma once

#include <ZXing/BarcodeFormat.h>

#include <string>
#include <string_view>

#include "encoding/symbology.h"

// The format a scanner reports for a symbol of `symbology` that reads
// `decoded`; where the row names several (EAN-8, UPC-A, EAN-13), the count
// of digits before an add-on (after a space) tells which.
// BarcodeFormat::None for none of them.
inline ZXing::BarcodeFormat FormatOf(TSymbology symbology, std::string_view decoded) {
  using ZXing::BarcodeFormat;
  const ZXing::BarcodeFormats formats =
      ZXing::BarcodeFormatsFromString(std::string(RowOf(symbology).DecoderFormats));
  if (formats.count() == 1) return *formats.begin();
  // A family that a scanner tells apart by the count of digits it reads.
  struct TDigits {
    BarcodeFormat Format;
    std::size_t Count;
  };
  constexpr TDigits kDigits[] = {
      {BarcodeFormat::EAN8, 8}, {BarcodeFormat::UPCA, 12}, {BarcodeFormat::EAN13, 13}};
  const std::size_t main = decoded.substr(0, decoded.find(' ')).size();
  for (const TDigits& d : kDigits)
    if (formats.testFlag(d.Format) && main == d.Count) return d.Format;
  return BarcodeFormat::None;
}

// Every format a scanner reports for some row: what a reader of any of
// barfont's symbols is asked to look for.
inline ZXing::BarcodeFormats AllFormats() {
  ZXing::BarcodeFormats all;
  for (const TSymbologyRow& row : kSymbologies)
    all |= ZXing::BarcodeFormatsFromString(std::string(row.DecoderFormats));
  return all;
}
