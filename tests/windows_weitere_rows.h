// The longest entry of each row of the window of the other codes, and what
// a scanner reads from it: published numbers with their check digits, else
// the entry itself. Rows that no decoder reads (MSI, the 4-state codes)
// read as nothing. Every row the window lists has its entry here.
#pragma once

#include <string>
#include <string_view>

#include "encoding/symbology.h"

struct TWeitereRow {
  TSymbology Symbology;
  std::string_view Entry;
  std::string_view Decoded;  // ZXing-C++; empty: no decoder reads it
  std::string_view Zbar;     // where zbar reads otherwise; empty: as ZXing
  bool Extended = false;     // Code 39 read in full ASCII
};

// Not the longest QR Code (version 40 holds 5,596 digits at M, 177
// modules, more than a screen of 1,024 pixels shows at four a module):
// 500 characters of text, version 17 at M.
inline const std::string kQrLongest = [] {
  std::string text;
  for (int i = 0; text.size() < 500; ++i) text += "Barfont QR " + std::to_string(i) + "; ";
  return text.substr(0, 500);
}();

inline const TWeitereRow kWeitereLongest[] = {
    {TSymbology::Code39, "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR", ""},
    {TSymbology::Interleaved2of5, "1234567890123456789012345", "12345678901234567890123450", ""},
    {TSymbology::Ean, "400638133393 12345", "4006381333931 12345", ""},
    {TSymbology::Code128, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv",
     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv", ""},
    // zbar reads a UPC-A as the EAN-13 it is part of
    {TSymbology::UpcA, "036000291452 12", "036000291452 12", "0036000291452 12"},
    {TSymbology::Upce, "01234565", "01234565", ""},
    {TSymbology::Isbn, "978-3-16-148410-0 51299", "9783161484100 51299", ""},
    {TSymbology::Codabar, "A1234567890-$:/.+1234567890B", "A1234567890-$:/.+1234567890B", ""},
    // zbar reads the pairs
    {TSymbology::Code39Ext, "Code 39 Full ASCII", "Code 39 Full ASCII", "C+O+D+E 39 F+U+L+L ASCII",
     true},
    {TSymbology::Leitcode, "2134807501640", "21348075016401", ""},
    {TSymbology::Identcode, "21802580906", "218025809066", ""},
    {TSymbology::Pzn, "1234567", "-12345678", ""},
    {TSymbology::Itf14, "1540014128876", "15400141288763", ""},
    {TSymbology::Code93, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $",
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-. $", ""},
    {TSymbology::Code93Ext, "Code 93 Full ASCII with forty characters",
     "Code 93 Full ASCII with forty characters", ""},
    {TSymbology::Msi, "123456789012345678901234567890", "", ""},
    {TSymbology::Rm4scc, "SN34RD1ASN34RD1ASN34", "", ""},
    {TSymbology::Kix, "1231FZ13XHS1231FZ1", "", ""},
    {TSymbology::Imb, "01234567094987654321 01234567891", "", ""},
    {TSymbology::Qr, kQrLongest, kQrLongest, ""},
    // GS1 data as ZXing-C++ gives it, the separator before a field of
    // variable length
    {TSymbology::Gs1Qr, "(01)09501101530003(17)271231(10)ABC123(21)XYZ789",
     "01095011015300031727123110ABC123\x1D" "21XYZ789", ""},
    {TSymbology::DataMatrix, kQrLongest, kQrLongest, ""},
    {TSymbology::Gs1DataMatrix, "(01)09501101530003(17)271231(10)ABC123(21)XYZ789",
     "01095011015300031727123110ABC123\x1D" "21XYZ789", ""},
    // GS1's resolver as the domain where none is given
    {TSymbology::Gs1DigitalLink, "(01)09520123456788", "https://id.gs1.org/01/09520123456788",
     ""},
};

inline const TWeitereRow* WeitereLongest(TSymbology symbology) {
  for (const TWeitereRow& row : kWeitereLongest)
    if (row.Symbology == symbology) return &row;
  return nullptr;
}
