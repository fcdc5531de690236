// Each symbology's test rows: the one table that the suites which must
// cover every row of kSymbologies read, a block a row, in its order. The
// entries and what a scanner reads of them are written from the standards,
// the published numbers and our character maps, never computed by the
// encoders; a suite names the row whose block, or the part of it that the
// suite needs, is missing. The published examples (tests/published_examples.h)
// count beside them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "encoding/symbology.h"
#include "tests/fuzz/decode.h"

namespace row_cases {

// The rows' symbologies and options, as the blocks and the suites name them.
inline constexpr TSymbologyOptions sy39{.Symbology = TSymbology::Code39};
inline constexpr TSymbologyOptions sy39Check{.Symbology = TSymbology::Code39, .CheckDigit = true};
inline constexpr TSymbologyOptions sy39Ext{.Symbology = TSymbology::Code39Ext};
inline constexpr TSymbologyOptions sy25{.Symbology = TSymbology::Interleaved2of5};
inline constexpr TSymbologyOptions sy25Post{.Symbology = TSymbology::Interleaved2of5, .Post = true};
inline constexpr TSymbologyOptions sy128A{.Symbology = TSymbology::Code128A};
inline constexpr TSymbologyOptions sy128B{.Symbology = TSymbology::Code128B};
inline constexpr TSymbologyOptions sy128C{.Symbology = TSymbology::Code128C};
inline constexpr TSymbologyOptions sy128Ean{.Symbology = TSymbology::Ean128};
inline constexpr TSymbologyOptions sy128{.Symbology = TSymbology::Code128};
inline constexpr TSymbologyOptions syEan{.Symbology = TSymbology::Ean};
inline constexpr TSymbologyOptions syUpcA{.Symbology = TSymbology::UpcA};
inline constexpr TSymbologyOptions syUpce{.Symbology = TSymbology::Upce};
inline constexpr TSymbologyOptions syIsbn{.Symbology = TSymbology::Isbn};
inline constexpr TSymbologyOptions syCodabar{.Symbology = TSymbology::Codabar};
inline constexpr TSymbologyOptions syItf14{.Symbology = TSymbology::Itf14};
inline constexpr TSymbologyOptions sy93{.Symbology = TSymbology::Code93};
inline constexpr TSymbologyOptions sy93Ext{.Symbology = TSymbology::Code93Ext};
inline constexpr TSymbologyOptions syMsi{.Symbology = TSymbology::Msi};
inline constexpr TSymbologyOptions syLeitcode{.Symbology = TSymbology::Leitcode, .Post = true};
inline constexpr TSymbologyOptions syQr{.Symbology = TSymbology::Qr};
inline constexpr TSymbologyOptions syGs1Qr{.Symbology = TSymbology::Gs1Qr};
inline constexpr TSymbologyOptions syEpcQr{.Symbology = TSymbology::EpcQr};
inline constexpr TSymbologyOptions sySecurPharm{.Symbology = TSymbology::SecurPharm};
inline constexpr TSymbologyOptions syGs1Dl{.Symbology = TSymbology::Gs1DigitalLink};
inline constexpr TSymbologyOptions sySwissQr{.Symbology = TSymbology::SwissQr};
inline constexpr TSymbologyOptions syDm{.Symbology = TSymbology::DataMatrix};
inline constexpr TSymbologyOptions syGs1Dm{.Symbology = TSymbology::Gs1DataMatrix};

// An entry and what a scanner (ZXing-C++) reads from its symbol: the data
// in UTF-8; empty where no decoder reads the symbology (MSI, the 4-state
// codes). The entry is Windows-1252, UTF-8 for a two-dimensional row.
struct TRowCase {
  TSymbologyOptions Options;
  std::string Entry;
  std::string Scanned;
  std::string Note = {};
};

// What zbar reads of a symbol where ZXing-C++ reads Scanned.
enum class TZbarReading : unsigned char {
  Unsaid,  // not a reading: every block says which
  AsZXing,
  Code39,       // Code 39: the check character, which zbar does not strip
  Code39Pairs,  // Code 39 full ASCII as its pairs, the check character kept
  Code128Low,   // FNC4 dropped: each Latin-1 character the one 128 below
  UpceSystem0,  // no UPC-E of number system 1 ("<none>")
  UpcAAsEan13,  // a UPC-A as the EAN-13 it is part of, with a leading 0
};

// The fuzz decoder's reading of the row's barcode strings
// (tests/fuzz/decode.h); where it has none, who reads them instead.
struct TFuzz {
  TFuzzRead Read = nullptr;
  TFuzzExpect Expect = nullptr;
  std::string_view Elsewhere = {};
};

// A face's names and size written out, a typo in the table of faces
// failing (FacesTable.TheFacesAndTheirSizes): in the block of the first row
// of kSymbologies that sets it.
struct TFace {
  std::string_view Full, FullFile, Demo, DemoFile;
  int PointSize;
};

// The longest entry the window of the other codes takes, and what a scanner
// reads from the screen (windows_x11_scan_test).
struct TLongest {
  std::string Entry;
  std::string Decoded;    // ZXing-C++; empty: no decoder reads it
  std::string Zbar;       // where zbar reads otherwise; empty: as ZXing
  bool Extended = false;  // Code 39 read in full ASCII
};

struct TRowCases {
  TSymbology Symbology;
  TZbarReading Zbar;
  TFuzz Fuzz;
  // Read from our fonts by ZXing-C++ (fonts_scan_test): with the published
  // examples every glyph of every face the row sets; for a face that
  // fonts_print_test has no seeded entries of, its print cases.
  std::vector<TRowCase> Scans = {};
  // Entries of about 10 characters that fonts_print_test turns by 5
  // degrees, for a face it has no tilted symbols of its own of.
  std::vector<TRowCase> Tilted = {};
  // The web page's cases beside the published examples (web_oracle cases).
  std::vector<TRowCase> Page = {};
  std::vector<TFace> Faces = {};
  // For a row that the window of the other codes lists; also the web
  // page's on its screens (web_screens, through web_oracle longest) ...
  TLongest Longest = {};
  // ... unless the page's is another, or the window does not list the row.
  TLongest PageLongest = {};
};

// Every block, in the order of kSymbologies.
const std::vector<TRowCases>& Table();
// A symbology's block; nullptr where it has none.
const TRowCases* CasesOf(TSymbology symbology);

}  // namespace row_cases
