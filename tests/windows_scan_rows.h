// Rows of the display scan tests, offscreen and under X11: a window, the
// options set before it opens, the entry, and what a scanner reads.
#pragma once

#include <ZXing/BarcodeFormat.h>

#include <QCheckBox>
#include <QRadioButton>
#include <ostream>
#include <string>
#include <vector>

#include "windows/program.h"

struct TScanRow {
  const char* Name;
  TBarcodeForm Form;
  void (*Options)(TProgram&);  // set before opening
  std::string Entry;
  ZXing::BarcodeFormat Format;
  std::string Data;
  std::string SymbologyIdentifier;  // empty: not checked
};

// A row in a test's name and failure messages: its name.
inline void PrintTo(const TScanRow& row, std::ostream* os) { *os << row.Name; }

inline void NoOptions(TProgram&) {}

// The longest entry each window admits: its symbol stays on one line of the
// display, with the readable line beneath it in view.
inline const std::vector<TScanRow>& LongestEntries() {
  using ZXing::BarcodeFormat;
  static const std::vector<TScanRow> rows{
      {"Code39Longest", bf39, NoOptions, "ABCDEFGHIJKLMNOPQR", BarcodeFormat::Code39,
       "ABCDEFGHIJKLMNOPQR", ""},
      {"Code39LongestWideSpaces", bf39, NoOptions, "+%+%+%+%+%+%+%+%+%", BarcodeFormat::Code39,
       "+%+%+%+%+%+%+%+%+%", ""},
      {"Interleaved2of5Longest", bf2of5, NoOptions, "1234567890123456789012345", BarcodeFormat::ITF,
       "12345678901234567890123450", ""},
      {"PostCodeLongest", bf2of5, [](TProgram& p) { p.Form2of5.PostFont->setChecked(true); },
       "9876543210987654321098765", BarcodeFormat::ITF, "98765432109876543210987650", ""},
      {"Code128BLongest", bf128, NoOptions, "Barcode 128 B, 25 Zeichen", BarcodeFormat::Code128,
       "Barcode 128 B, 25 Zeichen", "]C0"},
      {"Code128ALongest", bf128, [](TProgram& p) { p.Form128.c128a->setChecked(true); },
       "CODE 128 A: 25 CHARACTERS", BarcodeFormat::Code128, "CODE 128 A: 25 CHARACTERS", "]C0"},
      {"Code128CLongest", bf128, [](TProgram& p) { p.Form128.c128c->setChecked(true); },
       "98765432109876543210987654321098765432109876543210", BarcodeFormat::Code128,
       "98765432109876543210987654321098765432109876543210", "]C0"},
      // 24 characters after FNC1 make the 25 symbol characters of A and B.
      {"Ean128Longest", bf128, [](TProgram& p) { p.Form128.c128ean->setChecked(true); },
       "EAN128 UND 24 ZEICHEN AB", BarcodeFormat::Code128, "EAN128 UND 24 ZEICHEN AB", "]C1"},
      // 48 GS1 data characters, none of them in digit pairs: the widest
      // symbol the Code 128 window shows, which widens it.
      {"Gs1Longest", bf128, [](TProgram& p) { p.Form128.c128ean->setChecked(true); },
       "(240)ABCDEFGHIJKLMNOPQRSTUVWXYZABCD(21)ABCDEFGHIJKL", BarcodeFormat::Code128,
       "240ABCDEFGHIJKLMNOPQRSTUVWXYZABCD\x1D"
       "21ABCDEFGHIJKL",
       "]C1"},
      {"Ean13", bfEan, NoOptions, "400638133393", BarcodeFormat::EAN13, "4006381333931", ""},
  };
  return rows;
}
