// The strings of our encoders, drawn in our fonts and read back by
// ZXing-C++: every glyph of every face, at the windows' point sizes on a
// 96-dpi grid and at 300 dpi, and seeded random entries.
#include <gtest/gtest.h>

#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "encoding/symbology.h"
#include "fonts/faces.h"
#include "tests/published_examples.h"
#include "tests/row_cases.h"
#include "tests/scan.h"
#include "windows/barcode_fonts.h"

namespace {

using namespace std::string_literals;
using ZXing::BarcodeFormat;

using namespace row_cases;  // the rows' symbologies and options, TRowCases

TSymbologyOptions InDemo(TSymbologyOptions options, bool demo) {
  options.Demo = demo;
  return options;
}

// The outcomes of one table row in every face that draws its symbology:
// full and demo, and for Interleaved 2 of 5 also the post-code faces.
std::vector<TEncodeOutcome> InEveryFace(const TSymbologyOptions& sy, const std::string& entry) {
  std::vector<TEncodeOutcome> outcomes;
  for (bool demo : {false, true}) {
    outcomes.push_back(Encode(entry, InDemo(sy, demo)));
    if (sy == sy25) outcomes.push_back(Encode(entry, InDemo(sy25Post, demo)));
  }
  return outcomes;
}

// The digit that completes a GS1 number: weights 3, 1, 3, ... from the
// right (GS1 General Specifications, 7.9.1).
char Gs1CheckDigit(const std::string& digits) {
  int sum = 0, weight = 3;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight = 4 - weight)
    sum += weight * (*it - '0');
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

struct TCase {
  TSymbologyOptions Sy;
  std::string Entry;
  std::string Expected;  // what the scanner reads
  const char* Note;
};

// ITF-14 entries that between them hold every digit pair: 6 free pairs of
// each, the 7th the last digit and the check digit.
std::vector<TCase> Itf14Rows() {
  std::vector<TCase> rows;
  for (int first = 0; first < 100; first += 6) {
    std::string digits;
    for (int p = first; p < first + 6; ++p) {
      digits += static_cast<char>('0' + p % 100 / 10);
      digits += static_cast<char>('0' + p % 10);
    }
    digits += static_cast<char>('0' + first % 10);
    rows.push_back({syItf14, digits, digits + Gs1CheckDigit(digits), "every pair"});
  }
  TSymbologyOptions framed = syItf14;  // the frame's start and stop
  SetValue(framed.Values, voBearers, "frame");
  rows.push_back({framed, "1540014128876", "15400141288763", "bearers frame"});
  return rows;
}

// The table: the published examples, then each row's own (tests/row_cases.cpp)
// and the ITF-14 pairs. Between them the rows use every glyph of every face
// (see TableUsesEveryGlyph); entries are at least 6 digits for Interleaved
// 2 of 5, the shortest symbol ZXing accepts for it.
const std::vector<TCase>& Table() {
  static const std::vector<TCase> rows = [] {
    std::vector<TCase> table;
    for (const published::TExample& example : published::Examples())
      table.push_back({example.Options, std::string(example.Entry), std::string(example.Scanned),
                       example.Note.data()});
    for (const TRowCases& block : row_cases::Table())
      for (const TRowCase& scan : block.Scans)
        table.push_back({scan.Options, scan.Entry, scan.Scanned, scan.Note.c_str()});
    const std::vector<TCase> itf14 = Itf14Rows();
    table.insert(table.end(), itf14.begin(), itf14.end());
    return table;
  }();
  return rows;
}

// The window's point size is in the outcome; 96 dpi is the screen the
// windows are laid out for.
void ExpectScans(const TEncodeOutcome& outcome, TSymbology sy, const std::string& entry,
                 const std::string& expected, double dpi) {
  ASSERT_EQ(outcome.Kind, eoBarcode) << entry;
  const QImage image = RenderBarText(outcome, dpi);
  ASSERT_FALSE(image.isNull()) << "face " << outcome.FontName << " not available";
  const BarcodeFormat format = FormatOf(sy, expected);
  const TScan scan = ScanImage(image, format, sy == TSymbology::Code39Ext);
  ASSERT_TRUE(scan.Found) << outcome.FontName << " at " << dpi << " dpi does not scan";
  EXPECT_EQ(scan.Format, format);
  EXPECT_EQ(scan.Text, expected);
  if (sy == TSymbology::Ean128) {
    EXPECT_EQ(scan.SymbologyIdentifier, "]C1") << "not GS1-128";
  } else if (format == BarcodeFormat::Code128) {
    EXPECT_EQ(scan.SymbologyIdentifier, "]C0");
  }
}

class FontsScan : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount); }
};

// Every row of the registry has its block of test rows and cases here,
// from the published examples or its block; a new row fails, named, until
// it has them.
TEST(FontsScanTable, CoversEveryRow) {
  for (const TSymbologyRow& row : kSymbologies) {
    EXPECT_NE(row_cases::CasesOf(row.Symbology), nullptr)
        << "no test rows of " << row.Name << " (tests/row_cases.cpp)";
    const bool covered = std::any_of(Table().begin(), Table().end(), [&](const TCase& c) {
      return c.Sy.Symbology == row.Symbology;
    });
    EXPECT_TRUE(covered) << "no case of " << row.Name << " (its Scans in tests/row_cases.cpp)";
  }
}

TEST_F(FontsScan, TableUsesEveryGlyphOfEveryFace) {
  std::map<std::string, std::set<int>, std::less<>> used;
  for (const TCase& row : Table()) {
    if (RowOf(row.Sy.Symbology).Matrix) continue;  // cells, not codes: matrix_face_test
    for (const TEncodeOutcome& outcome : InEveryFace(row.Sy, row.Entry)) {
      ASSERT_EQ(outcome.Kind, eoBarcode) << row.Entry;
      auto& codes = used[std::string(outcome.FontName)];
      for (char c : outcome.BarText) codes.insert(static_cast<unsigned char>(c));
    }
  }
  for (const TBarcodeFace* face : kBarcodeFaces)
    EXPECT_TRUE(used.contains(face->Full.Family))
        << face->Full.Family << ": no case of the table in it (Scans in tests/row_cases.cpp)";
  ASSERT_EQ(static_cast<int>(used.size()), kBarcodeFontCount);
  for (const auto& [face, codes] : used) {
    const QRawFont raw = QRawFont::fromFont(QFont(QString::fromStdString(face)));
    ASSERT_TRUE(raw.isValid()) << face;
    // QRawFont also reports a tab, and a no-break space where the font has
    // a space, as supported: both then come out as the space glyph.
    const quint32 space = raw.glyphIndexesForString(QStringLiteral(" ")).value(0);
    std::set<int> mapped;
    for (char16_t c = 32; c < 256; ++c) {
      const quint32 glyph = raw.glyphIndexesForString(QString(QChar(c))).value(0);
      if (glyph != 0 && !(c == 0xA0 && glyph == space)) mapped.insert(c);
    }
    std::vector<int> unused, unmapped;
    std::set_difference(mapped.begin(), mapped.end(), codes.begin(), codes.end(),
                        std::back_inserter(unused));
    std::set_difference(codes.begin(), codes.end(), mapped.begin(), mapped.end(),
                        std::back_inserter(unmapped));
    EXPECT_EQ(unused, std::vector<int>{}) << face << ": glyphs that no row uses";
    EXPECT_EQ(unmapped, std::vector<int>{}) << face << ": codes without a glyph";
  }
}

// Whether a decoder reads the row's symbology (not MSI, the 4-state codes).
bool Scannable(const TCase& row) { return !RowOf(row.Sy.Symbology).DecoderFormats.empty(); }

TEST_F(FontsScan, TableAtWindowSizeOn96DpiGrid) {
  for (const TCase& row : Table()) {
    if (!Scannable(row)) continue;
    for (const TEncodeOutcome& outcome : InEveryFace(row.Sy, row.Entry)) {
      SCOPED_TRACE(row.Entry + " in " + std::string(outcome.FontName) + ": " + row.Note);
      ExpectScans(outcome, row.Sy.Symbology, row.Entry, row.Expected, 96);
    }
  }
}

TEST_F(FontsScan, TableAt300Dpi) {
  for (const TCase& row : Table()) {
    if (!Scannable(row)) continue;
    for (const TEncodeOutcome& outcome : InEveryFace(row.Sy, row.Entry)) {
      SCOPED_TRACE(row.Entry + " in " + std::string(outcome.FontName) + ": " + row.Note);
      ExpectScans(outcome, row.Sy.Symbology, row.Entry, row.Expected, 300);
    }
  }
}

// Random entries of every length an encoder takes, from its whole
// alphabet; the expected text follows from the entry alone.
TEST_F(FontsScan, SeededRandomEntries) {
  std::mt19937 random(20240101);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto draw = [&](std::string_view alphabet, int length) {
    std::string s;
    for (int i = 0; i < length; ++i)
      s += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
    return s;
  };
  const std::string code39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  const std::string digits = "0123456789";
  std::string ascii;
  for (char c = 32; c < 127; ++c) ascii += c;
  const std::string upper = ascii.substr(0, 64);  // set A's printable part

  constexpr int kPerSymbology = 300;
  for (int i = 0; i < kPerSymbology; ++i) {
    const bool demo = i % 2 == 1;
    const double dpi = i % 10 == 0 ? 300 : 96;
    struct TRandom {
      TSymbologyOptions Sy;
      std::string Entry;
      std::string Expected;
    };
    std::vector<TRandom> cases;

    std::string e = draw(code39, pick(1, 18));
    cases.push_back({sy39, e, e});

    e = draw(digits, pick(6, 25));
    cases.push_back({i % 3 == 0 ? sy25Post : sy25, e, e.size() % 2 ? e + "0" : e});

    e = draw(upper, pick(1, 25));
    cases.push_back({sy128A, e, e});
    e = draw(ascii, pick(1, 25));
    cases.push_back({sy128B, e, e});
    e = draw(digits, pick(1, 50));
    cases.push_back({sy128C, e, e.size() % 2 ? e + "0" : e});
    e = draw(ascii, pick(1, 24));
    if (e.front() == '(') e.front() = ')';  // "(" opens a GS1 element string
    cases.push_back({sy128Ean, e, e});

    const int lengths[] = {7, 11, 12};
    e = draw(digits, lengths[i % 3]);
    cases.push_back({syEan, e, e + Gs1CheckDigit(e)});

    for (const TRandom& c : cases) {
      SCOPED_TRACE("random entry [" + c.Entry + "]" + (demo ? " demo" : ""));
      ExpectScans(Encode(c.Entry, InDemo(c.Sy, demo)), c.Sy.Symbology, c.Entry, c.Expected, dpi);
    }
  }
}

// Start and stop glyphs carry the quiet zones of Interleaved 2 of 5 and
// Code 128, the EAN-13 leading digit the left one of EAN-13: the symbol
// scans with ink right up to the glyph boxes on those sides.
TEST_F(FontsScan, QuietZonesInsideTheGlyphs) {
  struct TQuiet {
    TSymbologyOptions Sy;
    std::string Entry;
    std::string Decoded;
    bool Left;
    bool Right;
  };
  const TQuiet rows[] = {
      {sy25, "12345670", "12345670", true, true},
      {sy25Post, "12345670", "12345670", true, true},
      {sy128B, "ABCDEFGHIJ", "ABCDEFGHIJ", true, true},
      {sy128C, "123456", "123456", true, true},
      {sy128Ean, "10", "10", true, true},
      {syEan, "400638133393", "4006381333931", true, false},
  };
  for (const TQuiet& row : rows) {
    SCOPED_TRACE(row.Entry);
    const TEncodeOutcome outcome = Encode(row.Entry, row.Sy);
    QImage image = RenderBarText(outcome, 96, 0.5);
    ASSERT_FALSE(image.isNull());
    const int margin = qRound(0.5 * outcome.FontSize * 96 / 72.0);
    QPainter painter(&image);
    if (row.Left) painter.fillRect(0, 0, margin, image.height(), Qt::black);
    if (row.Right) painter.fillRect(image.width() - margin, 0, margin, image.height(), Qt::black);
    painter.end();
    EXPECT_TRUE(ScanImage(image, FormatOf(row.Sy.Symbology, row.Decoded)).Found);
  }
}

}  // namespace
