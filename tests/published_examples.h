// Published examples, the one table every suite reads: each entry with the
// barcode string our encoder gives for it and what a scanner reads from the
// printed symbol. The EAN/UPC rows are widely published numbers (629104150021
// is the GS1 General Specifications' check-digit example; UPC-E 01234565,
// ISBN 978-3-16-148410-0, ISSN 0317-8471, Codabar A40156B, Code 39 "ABC-12"
// with check character T and full ASCII "Ab1$" the common examples of their
// standards), the GS1-128 rows GS1's own element strings; the others are
// the worked cases of our character maps, their check sums written out.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "encoding/symbology.h"

namespace published {

// A barcode string as its codes, for comparing with the tables.
inline std::vector<int> CodesOf(std::string_view s) {
  std::vector<int> codes;
  for (char c : s) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

struct TExample {
  TSymbologyOptions Options;  // the symbology, and the check digit for 2 of 5
  // The window that shows the symbology; TSymbologyWindow::swNone for one
  // that only the batch command and the library offer, which the window
  // suites skip.
  TSymbologyWindow Window;
  std::string_view Entry;
  std::vector<int> Codes;     // the barcode string, one code per character
  std::string_view Readable;  // the text barfont shows with the symbol: the
                              // plain line, or the number an EAN face draws
  std::string_view Scanned;   // what a scanner reads from the symbol
  std::string_view Note;
};

inline const std::vector<TExample>& Examples() {
  constexpr TSymbologyOptions Code39{.Symbology = TSymbology::Code39};
  constexpr TSymbologyOptions TwoOf5{.Symbology = TSymbology::Interleaved2of5};
  constexpr TSymbologyOptions TwoOf5CheckDigit{.Symbology = TSymbology::Interleaved2of5,
                                               .CheckDigit = true};
  constexpr TSymbologyOptions Code128A{.Symbology = TSymbology::Code128A};
  constexpr TSymbologyOptions Code128B{.Symbology = TSymbology::Code128B};
  constexpr TSymbologyOptions Code128C{.Symbology = TSymbology::Code128C};
  constexpr TSymbologyOptions Ean{.Symbology = TSymbology::Ean};
  constexpr TSymbologyOptions Gs1{.Symbology = TSymbology::Ean128};
  constexpr auto W39 = TSymbologyWindow::sw39;
  constexpr auto W2of5 = TSymbologyWindow::sw2of5;
  constexpr auto W128 = TSymbologyWindow::sw128;
  constexpr auto WEan = TSymbologyWindow::swEan;
  constexpr TSymbologyOptions Upce{.Symbology = TSymbology::Upce};
  constexpr TSymbologyOptions Isbn{.Symbology = TSymbology::Isbn};
  constexpr TSymbologyOptions Codabar{.Symbology = TSymbology::Codabar};
  constexpr TSymbologyOptions Code39Check{.Symbology = TSymbology::Code39, .CheckDigit = true};
  constexpr TSymbologyOptions Code39Ext{.Symbology = TSymbology::Code39Ext};
  constexpr auto None = TSymbologyWindow::swNone;
  constexpr TSymbologyOptions Leitcode{.Symbology = TSymbology::Leitcode};
  constexpr TSymbologyOptions Identcode{.Symbology = TSymbology::Identcode};
  constexpr TSymbologyOptions Pzn{.Symbology = TSymbology::Pzn};
  constexpr TSymbologyOptions Itf14{.Symbology = TSymbology::Itf14};
  constexpr TSymbologyOptions Code93{.Symbology = TSymbology::Code93};
  constexpr TSymbologyOptions Code93Ext{.Symbology = TSymbology::Code93Ext};
  constexpr TSymbologyOptions Msi{.Symbology = TSymbology::Msi};
  constexpr TSymbologyOptions Rm4scc{.Symbology = TSymbology::Rm4scc};
  constexpr TSymbologyOptions Kix{.Symbology = TSymbology::Kix};
  constexpr TSymbologyOptions Imb{.Symbology = TSymbology::Imb};
  static const std::vector<TExample> rows = {
      {Code39,
       W39,
       "ABC-12",
       {42, 65, 66, 67, 45, 49, 50, 42},
       "ABC-12",
       "ABC-12",
       "between two asterisks"},
      {Code39, W39, "A B", {42, 65, 32, 66, 42}, "A B", "A B", "a space is data"},

      {TwoOf5,
       W2of5,
       "12345",
       {34, 48, 70, 86, 35},
       "123450",
       "123450",
       "odd: a 0 appended to a copy"},
      {TwoOf5,
       W2of5,
       "2222223",
       {34, 58, 58, 58, 66, 35},
       "22222230",
       "22222230",
       "initial entry, padded"},
      {TwoOf5CheckDigit,
       W2of5,
       "2222223",
       {34, 58, 58, 58, 73, 35},
       "22222237",
       "22222237",
       "3*(2+2+2+3) + (2+2+2) = 33, check 7"},
      {TwoOf5CheckDigit,
       W2of5,
       "1234567",
       {34, 48, 70, 92, 106, 35},
       "12345670",
       "12345670",
       "3*(1+3+5+7) + (2+4+6) = 60, check 0"},

      {Code128B,
       W128,
       "ABC",
       {162, 65, 66, 67, 33, 164},
       "ABC",
       "ABC",
       "104 + 33 + 2*34 + 3*35 = 310, 310 % 103 = 1"},
      {Code128A, W128, "ABC", {161, 65, 66, 67, 32, 164}, "ABC", "ABC", "309 % 103 = 0"},
      {Code128C,
       W128,
       "1234",
       {163, 44, 66, 114, 164},
       "1234",
       "1234",
       "105 + 12 + 2*34 = 185, % 103 = 82"},
      {Code128C,
       W128,
       "123",
       {163, 44, 62, 106, 164},
       "1230",
       "1230",
       "padded to 1230 in the entry"},
      {Code128C,
       W128,
       "9999",
       {163, 170, 170, 125, 164},
       "9999",
       "9999",
       "pairs above 94 are v + 71"},
      {Code128C, W128, "5", {163, 82, 84, 164}, "50", "50", "padded to 50 in the entry"},

      {Ean,
       WEan,
       "9638507",
       {34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34},
       "96385074",
       "96385074",
       "EAN-8, check 4"},
      {Ean,
       WEan,
       "2222223",
       {34, 60, 60, 60, 60, 35, 80, 80, 81, 85, 34},
       "22222237",
       "22222237",
       "EAN-8, initial entry, check 7"},
      {Ean,
       WEan,
       "400638133393",
       {52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81, 87, 81, 79, 34},
       "4006381333931",
       "4006381333931",
       "EAN-13, check 1, pattern ABAABB"},
      {Ean,
       WEan,
       "629104150021",
       {54, 34, 60, 77, 69, 68, 62, 59, 35, 83, 78, 78, 80, 79, 81, 34},
       "6291041500213",
       "6291041500213",
       "GS1 General Specifications' EAN-13: check 3, pattern ABBBAA"},
      {Ean,
       WEan,
       "03600029145",
       {34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34},
       "036000291452",
       "036000291452",
       "UPC-A, check 2"},
      {Ean,
       WEan,
       "96385074",
       {34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34},
       "96385074",
       "96385074",
       "EAN-8 typed with its check digit"},
      {Ean,
       WEan,
       "4006381333931",
       {52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81, 87, 81, 79, 34},
       "4006381333931",
       "4006381333931",
       "EAN-13 typed with its check digit"},

      // GS1-128 in bracket form; the symbol values as Debian's zint gives them.
      {Gs1,
       W128,
       "(00)106141412345678908",
       {163, 165, 32, 42, 93, 73, 73, 55, 77, 99, 121, 40, 79, 164},
       "(00)106141412345678908",
       "00106141412345678908",
       "SSCC: Start C, FNC1, 10 pairs; 3034 % 103 = 47"},
      {Gs1,
       W128,
       "(01)09501101530003(17)140704(10)AB-123",
       {163, 165, 33, 41,  82, 43, 33, 85, 32, 35, 49, 46,
        39,  36,  42, 171, 65, 66, 45, 49, 50, 51, 93, 164},
       "(01)09501101530003(17)140704(10)AB-123",
       "0109501101530003"
       "17140704"
       "10AB-123",
       "GS1's example: no separator needed"},

      // UPC-E and the add-ons, outside the windows; the EAN face's codes:
      // leading digit 48 + d, guard 34, sets A 58 + d and B 68 + d, UPC-E
      // end guard 36 and check digit 88 + d, add-on gap 37, guard 43,
      // separator 44.
      {Upce,
       None,
       "01234565",
       {48, 34, 69, 60, 61, 72, 73, 64, 36, 93},
       "01234565",
       "01234565",
       "UPC-E, number system 0, check 5: sets BAABBA"},
      {Upce,
       None,
       "012345000065",
       {48, 34, 69, 60, 61, 72, 73, 64, 36, 93},
       "01234565",
       "01234565",
       "its UPC-A, zero-suppressed"},
      {Ean,
       None,
       "9783161484100 51299",
       {57, 34, 65, 76, 71, 59, 74, 59, 35, 82, 86, 82, 79, 78, 78, 34,
        37, 43, 63, 44, 69, 44, 60, 44, 67, 44, 77},
       "9783161484100 51299",
       "9783161484100 51299",
       "EAN-5 51299: 3 x 16 + 9 x 10 = 138, sets ABAAB"},
      {Isbn,
       None,
       "978-3-16-148410-0",
       {57, 34, 65, 76, 71, 59, 74, 59, 35, 82, 86, 82, 79, 78, 78, 34},
       "978-3-16-148410-0",
       "9783161484100",
       "ISBN-13 with hyphens, the line above the symbol as typed"},
      {Isbn,
       None,
       "0317-8471",
       {57, 34, 65, 75, 68, 61, 69, 65, 35, 86, 82, 85, 78, 78, 79, 34},
       "0317-8471",
       "9770317847001",
       "ISSN: 977, 7 digits, variant 00, check 1"},
      {Codabar,
       None,
       "A40156B",
       {65, 52, 48, 49, 53, 54, 66},
       "A40156B",
       "A40156B",
       "each character its own code"},
      {Code39Check,
       None,
       "ABC-12",
       {42, 65, 66, 67, 45, 49, 50, 84, 42},
       "ABC-12T",
       "ABC-12T",
       "mod 43: 10 + 11 + 12 + 36 + 1 + 2 = 72, 29 is T"},
      {Code39Ext,
       None,
       "Ab1$",
       {42, 65, 43, 66, 49, 47, 68, 42},
       "Ab1$",
       "Ab1$",
       "full ASCII: b is +B, $ is /D; read in the extended mode"},
      // Deutsche Post's examples, as its readable lines group them; the
      // check digit weighs the digits 4, 9, 4, ... from the left.
      {Leitcode,
       None,
       "21348075016401",
       {34, 57, 70, 116, 111, 37, 100, 37, 35},
       "21348.075.016.40 1",
       "21348075016401",
       "Leitcode: 239 = 8 + 9 + 12 + 36 + 32 + 0 + 28 + 45 + 0 + 9 + 24 + 36 + 0, check 1"},
      {Identcode,
       None,
       "21802580906",
       {34, 57, 116, 61, 116, 160, 102, 35},
       "21.802 580.906 6",
       "218025809066",
       "Identcode: 8 + 9 + 32 + 0 + 8 + 45 + 32 + 0 + 36 + 0 + 24 = 194, check 6"},
      {Pzn,
       None,
       "1234567",
       {42, 45, 49, 50, 51, 52, 53, 54, 55, 56, 42},
       "PZN - 12345678",
       "-12345678",
       "PZN8: 1 + 4 + 9 + 16 + 25 + 36 + 49 = 140, 140 mod 11 = 8"},
      {Pzn,
       None,
       "123456",
       {42, 45, 49, 50, 51, 52, 53, 54, 50, 42},
       "PZN - 1234562",
       "-1234562",
       "PZN7: 2 + 6 + 12 + 20 + 30 + 42 = 112, 112 mod 11 = 2"},
      {Itf14,
       None,
       "1540014128876",
       {34, 51, 76, 37, 77, 64, 123, 99, 35},
       "15400141288763",
       "15400141288763",
       "GTIN-14: 3 + 5 + 12 + 0 + 0 + 1 + 12 + 1 + 6 + 8 + 24 + 7 + 18 = 97, check 3"},
      // AIM USS-93's example: C is 41 (+), K 6.
      {Code93, None, "TEST93", {91, 84, 69, 83, 84, 57, 51, 43, 54, 93}, "TEST93", "TEST93",
       "C: 3 + 2*9 + 3*29 + 4*28 + 5*14 + 6*29 = 464, mod 47 = 41"},
      {Code93Ext,
       None,
       "Code 93",
       {91, 67, 100, 79, 100, 68, 100, 69, 32, 57, 51, 97, 56, 93},
       "Code 93",
       "Code 93",
       "full ASCII: o d e as (+)O (+)D (+)E"},
      // MSI's common example (its other check digits: msi_test.cpp)
      {Msi, None, "1234567", {91, 49, 50, 51, 52, 53, 54, 55, 52, 93}, "12345674", "",
       "mod 10: 14 10 6 2 doubled, 1+4 + 1+0 + 6 + 2 + 6 + 4 + 2 = 26, check 4"},
      // The 4-state codes: no decoder reads them; zint's modules hold them
      // (zint_oracle_test), as do USPS-B-3200's bars for Intelligent Mail.
      {Rm4scc, None, "SN34RD1A", CodesOf("AFTFTFDTADTAFDTFAFTADTFADTDAFDADAADDAF"), "SN34RD1A", "",
       "Royal Mail's example: rows 22 mod 6 = 4, columns 33 mod 6 = 3: check K"},
      {Kix, None, "1231FZ13XHS", CodesOf("TDAFTDFADTAFTDAFDAADFFTTTDAFDTAFFATDDFATFTFT"),
       "1231FZ13XHS", "", "PostNL's example: postcode, house number, suffix"},
      {Imb, None, "01234567094987654321",
       CodesOf("ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"),
       "01234567094987654321", "", "USPS-B-3200: no routing code"},
      {Imb, None, "01234567094987654321 01234",
       CodesOf("DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"),
       "01234567094987654321 01234", "", "USPS-B-3200: a 5-digit ZIP Code"},
      {Imb, None, "01234567094987654321-012345678",
       CodesOf("ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"),
       "01234567094987654321 012345678", "", "USPS-B-3200: ZIP + 4"},
      {Imb, None, "0123456709498765432101234567891",
       CodesOf("AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"),
       "01234567094987654321 01234567891", "", "USPS-B-3200: an 11-digit delivery point"},
  };
  return rows;
}

// Whether a decoder reads the example's symbology: the scan suites skip
// those that none reads (MSI, the 4-state codes), whose Scanned is empty.
inline bool Scannable(const TExample& example) {
  return !RowOf(example.Options.Symbology).DecoderFormats.empty();
}

// The rows a window shows, for the window suites.
inline std::vector<TExample> InWindows() {
  std::vector<TExample> rows;
  for (const TExample& example : Examples())
    if (example.Window != TSymbologyWindow::swNone) rows.push_back(example);
  return rows;
}

// A name for test output: the symbology's name, "check" for the check
// digit, and the entry with every other character than a letter or digit
// as "_" ("code39_ABC_12").
inline void PrintTo(const TExample& example, std::ostream* os) {
  *os << SymbologyName(example.Options.Symbology) << (example.Options.CheckDigit ? "check" : "")
      << '_';
  for (char c : example.Entry)
    *os << ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '_');
}

}  // namespace published
