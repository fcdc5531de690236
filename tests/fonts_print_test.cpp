// Our strings set in our fonts by FreeType alone, as a printer driver or a
// PDF renderer sets them (outlines unhinted, glyphs at fractional
// positions), at 300 and 600 dpi, grey and bilevel, from the program's
// sizes and from the smallest sizes docs/fonts.md calls safe, read back by
// ZXing-C++ and by zbar; and tilted by 5 degrees.
//
// The entries are a seeded set that uses every glyph of every face (the
// demo faces draw the same glyphs, see fonts_generator_test.py).
#include <ft2build.h>
#include FT_FREETYPE_H
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "encoding/symbology.h"
#include "fonts/faces.h"
#include "tests/formats.h"
#include "tests/full_ascii.h"
#include "tests/published_examples.h"
#include "tests/row_cases.h"

namespace {

using ZXing::BarcodeFormat;

struct TCase {
  TSymbologyOptions Options;
  std::string Entry;
  std::string Expected;  // what a scanner reads
};

struct TFaceCases {
  const TBarcodeFace* Face;
  bool Post = false;
  std::vector<TCase> Cases;
};

// The digit that completes a GS1 number: weights 3, 1, 3, ... from the
// right (GS1 General Specifications, 7.9.1).
char Gs1CheckDigit(const std::string& digits) {
  int sum = 0, weight = 3;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight = 4 - weight)
    sum += weight * (*it - '0');
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string Digits(std::mt19937& random, int n) {
  std::string digits;
  for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// Cuts `all` into entries of at most `size` characters.
std::vector<std::string> Chunks(const std::string& all, std::size_t size) {
  std::vector<std::string> chunks;
  for (std::size_t i = 0; i < all.size(); i += size) chunks.push_back(all.substr(i, size));
  return chunks;
}

std::string Shuffled(std::string text, std::mt19937& random) {
  std::shuffle(text.begin(), text.end(), random);
  return text;
}

// The digit pairs 00-99 in a seeded order, as one string of 200 digits.
std::string ShuffledPairs(std::mt19937& random) {
  std::vector<int> pairs(100);
  std::iota(pairs.begin(), pairs.end(), 0);
  std::shuffle(pairs.begin(), pairs.end(), random);
  std::string digits;
  for (int v : pairs) digits += {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
  return digits;
}

// MSI's modulo-10 check digit: from the right every other digit doubled,
// the last one first, the digits of it all summed.
char MsiMod10(const std::string& digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int d = (digits[digits.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
    sum += d / 10 + d % 10;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::vector<TFaceCases> SeededCases() {
  std::mt19937 random(20240101);
  using enum TSymbology;
  std::vector<TFaceCases> faces;

  TFaceCases c39{&kFaces39, false, {}};
  const std::string data39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  std::vector<std::string> entries = Chunks(Shuffled(data39, random), 18);
  // "+" and "%" hold three wide spaces, the longest entries 18 characters
  for (const char* e : {"+%+%+%+%+%+%+%+%+%", "%%%%%%%%%%", "++++++++++"}) entries.push_back(e);
  for (int i = 0; i < 3; ++i) entries.push_back(Shuffled(data39, random).substr(0, 10));
  for (const std::string& e : entries) c39.Cases.push_back({{Code39}, e, e});
  // the modulo-43 check character (72 % 43 = 29, T), which ZXing verifies;
  // full ASCII, which zbar reads as its pairs
  c39.Cases.push_back({{Code39, false, false, true}, "ABC-12", "ABC-12"});
  c39.Cases.push_back({{Code39Ext}, "Ab1$", "Ab1$"});
  c39.Cases.push_back({{Code39Ext}, "code 39 {~}", "code 39 {~}"});
  c39.Cases.push_back({{Code39Ext, false, false, true}, "x@y", "x@y"});
  faces.push_back(c39);

  for (bool post : {false, true}) {
    TFaceCases faces2of5{post ? &kFaces2of5Post : &kFaces2of5, post, {}};
    std::vector<std::string> digits = Chunks(ShuffledPairs(random), 24);
    for (int i = 0; i < 2; ++i) digits.push_back(Digits(random, 25));  // the longest
    for (const std::string& e : digits)
      faces2of5.Cases.push_back({{Interleaved2of5, false, post}, e, e.size() % 2 ? e + "0" : e});
    faces.push_back(faces2of5);
  }

  TFaceCases c128{&kFaces128, false, {}};
  for (const std::string& e : Chunks(ShuffledPairs(random), 50))  // values 0-99, 50 digits
    c128.Cases.push_back({{Code128C}, e, e});
  std::string printable;
  for (int c = 32; c < 127; ++c) printable += static_cast<char>(c);
  for (const std::string& e : Chunks(Shuffled(printable, random), 25))  // values 0-94
    c128.Cases.push_back({{Code128B}, e, e});
  // check characters 100, 101, 102 (codes 171-173): 104 + 33 + 2 * 33 = 203 =
  // 103 + 100; 104 + 33 + 2 * 85 = 307 = 2 * 103 + 101; 104 + 33 + 2 * 34 = 205
  for (const char* e : {"AA", "Au", "AB"}) c128.Cases.push_back({{Code128B}, e, e});
  c128.Cases.push_back({{Code128A}, "CODE 128 A", "CODE 128 A"});
  c128.Cases.push_back({{Ean128}, "10AB1", "10AB1"});  // FNC1, code 165
  // Latin-1 through FNC4, shifted and latched; the scanners give UTF-8
  c128.Cases.push_back({{Code128}, "M\xFCller", "M\xC3\xBCller"});
  c128.Cases.push_back({{Code128},
                        "\xC4\xD6\xDC\xE4\xF6\xFC 12345678",
                        "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC 12345678"});
  faces.push_back(c128);

  TFaceCases ean{&kFacesEan, false, {}};
  for (char lead = '0'; lead <= '9'; ++lead) {  // every parity pattern
    std::string e(1, lead);
    e += Digits(random, 11);
    ean.Cases.push_back({{Ean}, e, e + Gs1CheckDigit(e)});
  }
  for (int n : {7, 7, 11, 11}) {  // EAN-8, UPC-A
    const std::string e = Digits(random, n);
    ean.Cases.push_back({{Ean}, e, e + Gs1CheckDigit(e)});
  }
  // UPC-E with every check digit and number system 1 (the UPC-A each
  // stands for: 0 00 0 0000 000, 0 00 1 0000 583, ...), add-ons after each
  // main symbol, an ISBN with its price.
  const char* upce[][2] = {
      {"0000000", "00000000"}, {"0015838", "00158381"}, {"0071271", "00712712"},
      {"0039595", "00395953"}, {"0023757", "00237574"}, {"0102947", "01029475"},
      {"0126704", "01267046"}, {"0031676", "00316767"}, {"0007919", "00079198"},
      {"0190056", "01900569"}, {"1123456", "11234562"}};
  for (const auto& [entry, reads] : upce) ean.Cases.push_back({{Upce}, entry, reads});
  for (const char* addOn : {"12", "52495", "00", "99999"}) {
    const std::string e13 = Digits(random, 12), upca = Digits(random, 11);
    ean.Cases.push_back({{Ean}, e13 + " " + addOn, e13 + Gs1CheckDigit(e13) + " " + addOn});
    ean.Cases.push_back({{Ean}, upca + "+" + addOn, upca + Gs1CheckDigit(upca) + " " + addOn});
    ean.Cases.push_back(
        {{Upce}, std::string("0123456+") + addOn, std::string("01234565 ") + addOn});
  }
  ean.Cases.push_back({{Isbn}, "978-3-16-148410-0 51299", "9783161484100 51299"});
  faces.push_back(ean);

  TFaceCases codabar{&kFacesCodabar, false, {}};
  const std::string dataCodabar = "0123456789-$:/.+";
  const std::string ends = "ABCD";
  for (std::size_t i = 0; i < 8; ++i) {
    const std::string data = Shuffled(dataCodabar, random).substr(0, 6 + i);
    const char start = ends[i % 4], stop = ends[(i + 1) % 4];
    // the start and stop in lower case for every other case: the same bars
    const char typedStart = i % 2 ? static_cast<char>(start - 'A' + 'a') : start;
    const char typedStop = i % 2 ? static_cast<char>(stop - 'A' + 'a') : stop;
    codabar.Cases.push_back({{Codabar}, typedStart + data + typedStop, start + data + stop});
  }
  codabar.Cases.push_back({{Codabar}, "40156", "A40156B"});
  faces.push_back(codabar);

  // ITF-14 between its bearers: every digit pair in the first six of 17
  // entries; Code 93 with its shifts; the Leitcode is 2 of 5 and PZN Code 39.
  TFaceCases itf14{&kFacesItf14, false, {}};
  const std::string pairs = ShuffledPairs(random);
  for (std::size_t i = 0; i < pairs.size(); i += 12) {
    std::string e = pairs.substr(i, 12);
    e += Digits(random, 13 - static_cast<int>(e.size()));
    itf14.Cases.push_back({{Itf14}, e, e + Gs1CheckDigit(e)});
  }
  TSymbologyOptions framed{Itf14};  // the frame's start and stop
  SetValue(framed.Values, voBearers, "frame");
  itf14.Cases.push_back({framed, "1540014128876", "15400141288763"});
  faces.push_back(itf14);
  TFaceCases c93{&kFacesCode93, false, {}};
  for (const std::string& e : Chunks(Shuffled(data39, random), 22))
    c93.Cases.push_back({{Code93}, e, e});
  // full ASCII: (+) (/) (%) in the data, ($) as the check character C of
  // "x@y7" (zbar's XML gives control characters otherwise)
  for (const char* e : {"Code 93", "a![z{~}", "x@y7"}) c93.Cases.push_back({{Code93Ext}, e, e});
  faces.push_back(c93);
  // MSI and the 4-state codes, which neither decoder reads: our own reader
  // (ReadOurselves) gives the digits and the bars' states back.
  TFaceCases msi{&kFacesMsi, false, {}};
  for (int n : {1, 5, 10, 20, 30}) {
    const std::string e = Digits(random, n);
    msi.Cases.push_back({{Msi}, e, e + MsiMod10(e)});
  }
  msi.Cases.push_back({{Msi}, "1234567", "12345674"});
  TSymbologyOptions msi1010{Msi};
  SetValue(msi1010.Values, voMsiCheck, "10+10");
  msi.Cases.push_back({msi1010, "1234567", "123456741"});
  faces.push_back(msi);
  TFaceCases royal{&kFacesFourState, false, {}};
  royal.Cases.push_back({{Rm4scc}, "SN34RD1A", "AFTFTFDTADTAFDTFAFTADTFADTDAFDADAADDAF"});
  royal.Cases.push_back({{Kix}, "1231FZ13XHS", "TDAFTDFADTAFTDAFDAADFFTTTDAFDTAFFATDDFATFTFT"});
  faces.push_back(royal);
  TFaceCases imb{&kFacesImb, false, {}};
  imb.Cases.push_back({{Imb}, "01234567094987654321 01234567891",
                       "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"});
  faces.push_back(imb);
  // A face without seeded entries above (a new one): the published examples
  // and the rows' own cases (tests/row_cases.cpp) of the rows that set it.
  for (const TBarcodeFace* face : kBarcodeFaces) {
    if (std::any_of(faces.begin(), faces.end(), [&](const TFaceCases& f) { return f.Face == face; }))
      continue;
    TFaceCases rows{face, false, {}};
    const auto sets = [&](const TSymbologyOptions& o) {
      const TSymbologyRow& row = RowOf(o.Symbology);
      return (o.Post && row.PostFaces != nullptr ? row.PostFaces : row.Faces) == face;
    };
    for (const published::TExample& e : published::Examples())
      if (sets(e.Options)) rows.Cases.push_back({e.Options, std::string(e.Entry), std::string(e.Scanned)});
    for (const row_cases::TRowCases& block : row_cases::Table())
      for (const row_cases::TRowCase& c : block.Scans)
        if (sets(c.Options)) rows.Cases.push_back({c.Options, c.Entry, c.Scanned});
    if (!rows.Cases.empty()) faces.push_back(rows);
  }
  return faces;
}

BarcodeFormat FormatOf(const TCase& c) { return FormatOf(c.Options.Symbology, c.Expected); }

// --- Rendering --------------------------------------------------------------

struct TRaster {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Grey;  // 0 black .. 255 white, rows of Width
};

class TFont {
 public:
  explicit TFont(const std::string& path) {
    if (FT_Init_FreeType(&Library) == 0 && FT_New_Face(Library, path.c_str(), 0, &Face) != 0)
      Face = nullptr;
  }
  ~TFont() {
    if (Face) FT_Done_Face(Face);
    if (Library) FT_Done_FreeType(Library);
  }
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  explicit operator bool() const { return Face != nullptr; }

  // The codes below 256 that the font maps.
  std::set<int> Codes() const {
    std::set<int> codes;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(Face, &index); index != 0;
         c = FT_Get_Next_Char(Face, c, &index))
      if (c < 256) codes.insert(static_cast<int>(c));
    return codes;
  }

  // Sets `codes` (one Windows-1252 code each, its Latin-1 code point) on a
  // baseline turned by `degrees`.
  // With `wholeDots` the glyphs are loaded hinted (the fonts switch grid
  // fitting off at print sizes) and placed on whole dots, as rasterisers
  // with a glyph cache place them.
  TRaster Render(const std::string& codes, double points, int dpi, bool bilevel, double degrees,
                 bool wholeDots = false) const {
    FT_Set_Char_Size(Face, 0, std::lround(points * 64), static_cast<FT_UInt>(dpi),
                     static_cast<FT_UInt>(dpi));
    const double em = points * dpi / 72;
    const double a = degrees * std::numbers::pi / 180;
    const FT_Int32 hinting = wholeDots ? FT_LOAD_DEFAULT : FT_LOAD_NO_HINTING;
    const FT_Int32 flags =
        hinting | FT_LOAD_RENDER | (bilevel ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    double length = 0;
    for (char code : codes) {
      const auto c = static_cast<unsigned char>(code);
      FT_Set_Transform(Face, nullptr, nullptr);
      FT_Load_Char(Face, c, hinting);
      length += static_cast<double>(Face->glyph->advance.x) / 64;
    }
    // half an em of white beside the line and a quarter above and beneath
    const double ascent = static_cast<double>(Face->size->metrics.ascender) / 64;
    const double descent = -static_cast<double>(Face->size->metrics.descender) / 64;
    const double rise = length * std::sin(a);
    TRaster r;
    r.Width = static_cast<int>(std::ceil(length * std::cos(a) + em));
    const double baseline = std::ceil(0.25 * em + ascent + std::max(0.0, rise));
    r.Height = static_cast<int>(std::ceil(baseline + descent + 0.25 * em + std::max(0.0, -rise)));
    std::vector<int> ink(static_cast<std::size_t>(r.Width * r.Height), 0);

    FT_Matrix matrix{std::lround(std::cos(a) * 65536), std::lround(-std::sin(a) * 65536),
                     std::lround(std::sin(a) * 65536), std::lround(std::cos(a) * 65536)};
    FT_Vector pen{0, 0};  // 26.6, from the origin at (em / 2, baseline), y up
    for (char code : codes) {
      const auto c = static_cast<unsigned char>(code);
      if (wholeDots) pen.x = (pen.x + 32) & -64;
      FT_Set_Transform(Face, &matrix, &pen);
      if (FT_Load_Char(Face, c, flags) != 0) continue;
      const FT_GlyphSlot g = Face->glyph;
      const FT_Bitmap& b = g->bitmap;
      const int left = static_cast<int>(std::lround(em / 2)) + g->bitmap_left;
      const int top = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
      for (unsigned row = 0; row < b.rows; ++row)
        for (unsigned col = 0; col < b.width; ++col) {
          const unsigned char* line = b.buffer + static_cast<std::ptrdiff_t>(row) * b.pitch;
          const int value = b.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((line[col / 8] >> (7 - col % 8)) & 1) * 255
                                : line[col];
          const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
          if (x >= 0 && x < r.Width && y >= 0 && y < r.Height)
            ink[static_cast<std::size_t>(y * r.Width + x)] += value;
        }
      pen.x += g->advance.x;
      pen.y += g->advance.y;
    }
    r.Grey.resize(ink.size());
    for (std::size_t i = 0; i < ink.size(); ++i)
      r.Grey[i] = static_cast<unsigned char>(255 - std::min(ink[i], 255));
    return r;
  }

 private:
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
};

std::string FontPath(const TBarcodeFace& face) {
  const char* dir = std::getenv("BARFONT_TEST_FONT_DIR");  // to measure other fonts
  return std::string(dir && *dir ? dir : BARFONT_FONT_DIR) + "/" + std::string(face.Full.File);
}

// --- Decoding ---------------------------------------------------------------

// Add-ons read after a space, Codabar with its start and stop, Code 128
// as ISO 8859-1; Code 39 full ASCII in ZXing's extended mode, and a Code 39
// check character verified and stripped.
std::string ReadWithZXing(const TRaster& r, BarcodeFormat format, const TCase& c) {
  const ZXing::ImageView view(r.Grey.data(), r.Width, r.Height, ZXing::ImageFormat::Lum);
  const bool code39 =
      c.Options.Symbology == TSymbology::Code39 || c.Options.Symbology == TSymbology::Code39Ext;
  ZXing::DecodeHints hints;
  hints.setFormats(format)
      .setTryCode39ExtendedMode(c.Options.Symbology == TSymbology::Code39Ext)
      .setValidateCode39CheckSum(code39 && c.Options.CheckDigit)
      .setReturnCodabarStartEnd(true)
      .setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read)
      .setCharacterSet("ISO-8859-1");
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  return result.isValid() ? result.text() : std::string("<none>");
}

// Where neither decoder reads the symbology, our own reader of the raster:
// across the middle of the ink, MSI's bars and spaces narrow or wide
// (wider than 1.5 times the narrowest), start, 4 bits a digit (a wide bar
// a 1), stop, to the digits; the 4-state bars, each by how far its column
// of ink reaches above and below the middle (beyond half the way to the
// tallest bars' ends: an ascender or a descender), to F, A, D and T.
std::string ReadOurselves(const TRaster& r, const TCase& c) {
  const auto dark = [&](int x, int y) {
    return r.Grey[static_cast<std::size_t>(y * r.Width + x)] < 128;
  };
  int top = r.Height, bottom = -1;
  for (int y = 0; y < r.Height; ++y)
    for (int x = 0; x < r.Width; ++x)
      if (dark(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
  if (bottom < 0) return "<none>";
  const int middle = (top + bottom) / 2;
  std::vector<std::pair<int, int>> runs;  // [begin, end) of the bars across the middle
  for (int x = 0; x < r.Width;) {
    if (!dark(x, middle)) {
      ++x;
      continue;
    }
    const int begin = x;
    while (x < r.Width && dark(x, middle)) ++x;
    runs.push_back({begin, x});
  }
  if (c.Options.Symbology == TSymbology::Msi) {
    std::vector<int> widths;  // bar, space, bar, ...
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (i > 0) widths.push_back(runs[i].first - runs[i - 1].second);
      widths.push_back(runs[i].second - runs[i].first);
    }
    if (widths.size() < 5 || (widths.size() - 5) % 8 != 0) return "<none>";
    const int narrow = *std::min_element(widths.begin(), widths.end());
    const auto wide = [&](std::size_t i) { return 2 * widths[i] > 3 * narrow; };
    if (!wide(0) || wide(1) || wide(widths.size() - 3) || !wide(widths.size() - 2) ||
        wide(widths.size() - 1))
      return "<none>";
    std::string digits;
    for (std::size_t i = 2; i + 3 < widths.size(); i += 8) {
      int value = 0;
      for (std::size_t bit = 0; bit < 4; ++bit) {
        const bool one = wide(i + 2 * bit), zero = wide(i + 2 * bit + 1);
        if (one == zero) return "<none>";
        value = value * 2 + (one ? 1 : 0);
      }
      if (value > 9) return "<none>";
      digits += static_cast<char>('0' + value);
    }
    return digits;
  }
  std::string states;
  for (const auto& [begin, end] : runs) {
    const int x = (begin + end) / 2;
    int up = middle, down = middle;
    while (up > 0 && dark(x, up - 1)) --up;
    while (down + 1 < r.Height && dark(x, down + 1)) ++down;
    const bool ascender = up < middle - (middle - top) / 2;
    const bool descender = down > middle + (bottom - middle) / 2;
    states += ascender ? (descender ? 'F' : 'A') : (descender ? 'D' : 'T');
  }
  return states;
}

// zbar, through zbarimg: every raster written to a folder of its own, read
// in one run, the results by file.
class TZbar {
 public:
  static bool Available() { return std::system("command -v zbarimg >/dev/null 2>&1") == 0; }

  TZbar() {
    std::string pattern = (std::filesystem::temp_directory_path() / "barfont-zbar-XXXXXX").string();
    if (mkdtemp(pattern.data())) Folder = pattern;
  }
  ~TZbar() {
    std::error_code ignored;
    if (!Folder.empty()) std::filesystem::remove_all(Folder, ignored);
  }
  TZbar(const TZbar&) = delete;
  TZbar& operator=(const TZbar&) = delete;

  // Queues a raster; returns its number.
  int Add(const TRaster& r) {
    const std::string path = Folder + "/" + std::to_string(Paths.size()) + ".pgm";
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << r.Width << " " << r.Height << "\n255\n";
    out.write(reinterpret_cast<const char*>(r.Grey.data()),
              static_cast<std::streamsize>(r.Grey.size()));
    Paths.push_back(path);
    return static_cast<int>(Paths.size()) - 1;
  }

  // The data zbar reads from each queued raster ("<none>" where it reads
  // nothing, the first symbol where it reads several). UPC-A comes as the
  // EAN-13 it is part of, with a leading 0. `length2of5`, when set, is the
  // length of Interleaved 2 of 5 that zbar accepts, as ITF readers are set
  // up: the symbology cannot tell a partial scan from a shorter symbol.
  std::vector<std::string> Read(int length2of5 = 0) const {
    std::vector<std::string> results(Paths.size(), "<none>");
    if (Paths.empty()) return results;
    // the folder is ours (mkdtemp) and the names are numbers: nothing to quote
    // UPC-E as itself (not as its UPC-A in EAN-13), and the symbologies
    // zbar leaves off unless asked: the add-ons and Codabar
    std::string command = "cd '" + Folder +
                          "' && zbarimg --xml -q -Supce.enable -Sean2.enable -Sean5.enable"
                          " -Scodabar.enable";
    if (length2of5 > 0) command.append(" -Si25.min-length=").append(std::to_string(length2of5));
    for (std::size_t i = 0; i < Paths.size(); ++i)
      command.append(" ").append(std::to_string(i)).append(".pgm");
    command += " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return results;
    std::string xml;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
      xml.append(buffer, n);
    // <source href='N.pgm'> ... <data><![CDATA[...]]></data>; data holding
    // "]]>" is split into several CDATA sections
    for (std::size_t at = xml.find("<source href='"); at != std::string::npos;
         at = xml.find("<source href='", at + 1)) {
      const std::size_t name = at + 14;
      const int index = std::atoi(xml.c_str() + name);
      const std::size_t end = xml.find("</source>", name);
      if (index < 0 || static_cast<std::size_t>(index) >= results.size()) continue;
      // each <symbol type='T' ...><data>...</data>; an EAN-2 or EAN-5 is
      // the add-on of the other symbol, after a space as ZXing gives it
      std::string main, addOn;
      bool found = false;
      for (std::size_t sym = xml.find("<symbol type='", name); sym < end;
           sym = xml.find("<symbol type='", sym + 1)) {
        const std::size_t type = sym + 14;
        const std::string kind = xml.substr(type, xml.find('\'', type) - type);
        const std::size_t data = xml.find("<data>", type);
        const std::size_t close = xml.find("</data>", data);
        std::string text;
        for (std::size_t cd = xml.find("<![CDATA[", data); cd < close;
             cd = xml.find("<![CDATA[", cd + 1)) {
          const std::size_t start = cd + 9;
          text += xml.substr(start, xml.find("]]>", start) - start);
        }
        if (kind == "EAN-2" || kind == "EAN-5") {
          addOn = text;
        } else if (!found) {
          main = text;
          found = true;
        }
      }
      if (!found) continue;
      results[static_cast<std::size_t>(index)] = addOn.empty() ? main : main + " " + addOn;
    }
    return results;
  }

 private:
  std::string Folder;
  std::vector<std::string> Paths;
};

// What zbar gives, by the row's reading (tests/row_cases.h): Code 39 with
// its check character, which zbar does not strip; no UPC-E of number system
// 1; UPC-A as the EAN-13 it is part of, with a leading 0 (the add-on after
// it as ever); Code 39 full ASCII as its pairs; and Code 128 without FNC4,
// which zbar drops, reading each Latin-1 character as the one 128 below it,
// in UTF-8 as ZXing gives ours.
std::string ZbarExpected(const TCase& c) {
  const row_cases::TRowCases* block = row_cases::CasesOf(c.Options.Symbology);
  if (block == nullptr) {
    ADD_FAILURE() << "no test rows of " << SymbologyName(c.Options.Symbology)
                  << " (tests/row_cases.cpp)";
    return {};
  }
  using enum row_cases::TZbarReading;
  switch (block->Zbar) {
    case Code39:
    case Code39Pairs: {
      std::string pairs = block->Zbar == Code39 ? c.Entry : full_ascii::Pairs(c.Entry);
      if (c.Options.CheckDigit) pairs += full_ascii::Mod43(pairs);
      return pairs;
    }
    case Code128Low: {
      std::string lower;
      for (char ch : c.Entry) lower += static_cast<char>(ch & 0x7F);
      return lower;
    }
    case UpceSystem0:
      // zbar 0.23 reads no UPC-E of number system 1 (zint's neither), and
      // must not read it as anything else; ZXing reads them
      return c.Expected[0] == '1' ? "<none>" : c.Expected;
    case UpcAAsEan13:  // UPC-A by its length
      return FormatOf(c) == BarcodeFormat::UPCA ? "0" + c.Expected : c.Expected;
    case AsZXing:
      return c.Expected;
    case Unsaid:
      break;
  }
  ADD_FAILURE() << "the test rows of " << SymbologyName(c.Options.Symbology)
                << " say not how zbar reads it (Zbar in tests/row_cases.cpp)";
  return {};
}

struct TPrint {
  int Dpi;
  double Points;
  bool Bilevel;
  bool WholeDots = false;
  std::string Name;
};

// The program's size and the safe size, at 300 and 600 dpi, grey and
// bilevel; and the program's size at 300 dpi with glyphs on whole dots.
std::vector<TPrint> PrintsOf(const TBarcodeFace& face) {
  std::vector<TPrint> prints;
  for (const TPrintSize& safe : face.SafeSizes) {
    if (safe.Dpi != 300 && safe.Dpi != 600) continue;
    for (double points : {static_cast<double>(face.PointSize), safe.PointSize})
      for (bool bilevel : {false, true}) {
        char name[64];
        std::snprintf(name, sizeof name, "%d dpi %.2f pt %s", safe.Dpi, points,
                      bilevel ? "bilevel" : "grey");
        prints.push_back({safe.Dpi, points, bilevel, false, name});
      }
  }
  for (bool bilevel : {false, true})
    prints.push_back({300, static_cast<double>(face.PointSize), bilevel, true,
                      "300 dpi " + std::to_string(face.PointSize) + " pt whole dots " +
                          (bilevel ? "bilevel" : "grey")});
  return prints;
}

// One line per face and tilt for the log: "Code39 300 dpi +5 degrees:
// ZXing 8/8, zbar 8/8".
void Report(const std::string& name, int zxing, int zbar, int total) {
  std::cout << name << ": ZXing " << zxing << "/" << total;
  if (zbar >= 0) std::cout << ", zbar " << zbar << "/" << total;
  std::cout << "\n";
}

TEST(FontsPrint, SeededSetUsesEveryGlyph) {
  const std::vector<TFaceCases> seeded = SeededCases();
  for (const TBarcodeFace* face : kBarcodeFaces)
    EXPECT_TRUE(std::any_of(seeded.begin(), seeded.end(),
                            [&](const TFaceCases& f) { return f.Face == face; }))
        << "no seeded cases in " << face->Full.Family
        << " (the Scans of its rows in tests/row_cases.cpp)";
  for (const TFaceCases& face : seeded) {
    const TFont font(FontPath(*face.Face));
    ASSERT_TRUE(font) << FontPath(*face.Face);
    std::set<int> used;
    for (const TCase& c : face.Cases)
      for (char code : Encode(c.Entry, c.Options).BarText)
        used.insert(static_cast<unsigned char>(code));
    EXPECT_EQ(used, font.Codes()) << face.Face->Full.Family;
  }
}

// Renders every case of every face in every print and has ZXing-C++ or zbar
// read them: all of them, reported per face and print.
void ExpectEveryPrintReads(bool withZbar) {
  for (const TFaceCases& face : SeededCases()) {
    const TFont font(FontPath(*face.Face));
    ASSERT_TRUE(font) << FontPath(*face.Face);
    const std::string family(face.Face->Full.Family);
    const std::vector<TPrint> prints = PrintsOf(*face.Face);
    // no decoder reads MSI and the 4-state codes: their faces are read by
    // our own reader, in the ZXing run
    const bool ourselves = RowOf(face.Cases.front().Options.Symbology).DecoderFormats.empty();
    if (ourselves && withZbar) continue;
    std::vector<std::string> read;
    TZbar zbar;  // one run for the face
    for (const TPrint& print : prints)
      for (const TCase& c : face.Cases) {
        const TRaster raster = font.Render(Encode(c.Entry, c.Options).BarText, print.Points,
                                           print.Dpi, print.Bilevel, 0, print.WholeDots);
        if (ourselves)
          read.push_back(ReadOurselves(raster, c));
        else if (withZbar)
          zbar.Add(raster);
        else
          read.push_back(ReadWithZXing(raster, FormatOf(c), c));
      }
    if (withZbar && !ourselves) read = zbar.Read();
    const char* reader = ourselves ? "our reader" : withZbar ? "zbar" : "ZXing";
    std::size_t i = 0;
    for (const TPrint& print : prints) {
      int ok = 0;
      for (const TCase& c : face.Cases) {
        const std::string expected = withZbar && !ourselves ? ZbarExpected(c) : c.Expected;
        EXPECT_EQ(read[i], expected) << family << " " << print.Name << ", " << reader;
        ok += read[i++] == expected;
      }
      std::cout << family << " " << print.Name << ": " << reader << " " << ok << "/"
                << face.Cases.size() << "\n";
    }
  }
}

TEST(FontsPrint, EverySymbolReadsWithZXing) { ExpectEveryPrintReads(false); }

TEST(FontsPrint, EverySymbolReadsWithZbar) {
  if (!TZbar::Available())
    GTEST_SKIP() << "zbarimg is not installed (Debian's zbar-tools; scripts/install-deps --test)";
  ExpectEveryPrintReads(true);
}

// Symbols of 10 characters at the program's size and 300 dpi, turned by 5
// degrees either way, still read.
TEST(FontsPrint, TiltedByFiveDegrees) {
  // Without zbarimg the symbols are read by ZXing only, and the test then
  // reports itself skipped, not passed.
  const bool withZbar = TZbar::Available();
  std::mt19937 random(5);
  const std::string data39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  std::string printable;
  for (int c = 32; c < 127; ++c) printable += static_cast<char>(c);
  using enum TSymbology;
  // Each face with a symbology it sets, its entries of 10 characters
  // (EAN 12 digits) and what a scanner reads of them.
  const auto digits = [&](int n) { return [&random, n] { return Digits(random, n); }; };
  const auto shuffled = [&](const std::string& all) {
    return [&random, &all] { return Shuffled(all, random).substr(0, 10); };
  };
  const auto same = [](const std::string& e) { return e; };
  struct TTilt {
    const TBarcodeFace* Face;
    TSymbologyOptions Options;
    std::function<std::string()> Entry;
    std::function<std::string(const std::string&)> Read;
    std::vector<TCase> Cases = {};
  };
  std::vector<TTilt> tilts = {
      {&kFaces39, {Code39}, shuffled(data39), same},
      {&kFaces2of5, {Interleaved2of5}, digits(10), same},
      {&kFaces2of5Post, {Interleaved2of5, false, true}, digits(10), same},
      {&kFaces128, {Code128B}, shuffled(printable), same},
      {&kFacesCodabar, {Codabar}, digits(10), [](const std::string& e) { return "A" + e + "B"; }},
      {&kFacesEan, {Ean}, digits(12), [](const std::string& e) { return e + Gs1CheckDigit(e); }},
      {&kFacesItf14, {Itf14}, digits(13), [](const std::string& e) { return e + Gs1CheckDigit(e); }},
      {&kFacesCode93, {Code93}, shuffled(data39), same}};
  // a face without tilted symbols above (a new one): its rows' Tilted
  // (tests/row_cases.cpp)
  for (const row_cases::TRowCases& block : row_cases::Table())
    for (const row_cases::TRowCase& c : block.Tilted) {
      const TSymbologyRow& row = RowOf(c.Options.Symbology);
      const TBarcodeFace* face = c.Options.Post && row.PostFaces ? row.PostFaces : row.Faces;
      tilts.push_back({face, c.Options, nullptr, nullptr, {{c.Options, c.Entry, c.Scanned}}});
    }
  // every face of the table of faces, a new one failing here, named; but
  // those of the symbologies that no decoder reads (MSI, the 4-state codes)
  const auto undecoded = [](const TBarcodeFace* face) {
    for (const TSymbologyRow& row : kSymbologies)
      if (row.Faces == face && !row.DecoderFormats.empty()) return false;
    return true;
  };
  for (const TBarcodeFace* face : kBarcodeFaces)
    EXPECT_TRUE(undecoded(face) || std::any_of(tilts.begin(), tilts.end(),
                                               [&](const TTilt& t) { return t.Face == face; }))
        << "no tilted symbols in " << face->Full.Family << " (Tilted in tests/row_cases.cpp)";
  for (TTilt& t : tilts)
    for (int i = 0; t.Entry && i < 8; ++i) {
      const std::string e = t.Entry();
      t.Cases.push_back({t.Options, e, t.Read(e)});
    }
  struct TRead {
    std::string Name, Expected, ZXing;
    int Zbar;  // its number in the zbar run
    bool Itf14;
  };
  std::vector<TRead> reads;
  // one run for all; ITF-14 in a run of its own, read as scanners read it,
  // at its fixed length of 14 digits: tilted, some lines of zbar's cross
  // from the bars into a bearer bar, and such a line, the end of its bars
  // cut off, reads as a shorter 2 of 5 unless the length is held
  TZbar zbar, zbar14;
  for (const TTilt& t : tilts) {
    const TFont font(FontPath(*t.Face));
    ASSERT_TRUE(font) << FontPath(*t.Face);
    for (double degrees : {5.0, -5.0})
      for (const TCase& c : t.Cases) {
        const TRaster raster =
            font.Render(Encode(c.Entry, c.Options).BarText, t.Face->PointSize, 300, false, degrees);
        char name[80];
        std::snprintf(name, sizeof name, "%.*s 300 dpi %+.0f degrees",
                      static_cast<int>(t.Face->Full.Family.size()), t.Face->Full.Family.data(),
                      degrees);
        const bool itf14 = c.Options.Symbology == TSymbology::Itf14;
        reads.push_back({name, c.Expected, ReadWithZXing(raster, FormatOf(c), c),
                         withZbar ? (itf14 ? zbar14 : zbar).Add(raster) : -1, itf14});
      }
  }
  const std::vector<std::string> zbarRead = withZbar ? zbar.Read(10) : std::vector<std::string>{};
  const std::vector<std::string> zbarRead14 =
      withZbar ? zbar14.Read(14) : std::vector<std::string>{};
  std::map<std::string, std::array<int, 3>> tally;  // ZXing, zbar, of
  for (const TRead& r : reads) {
    EXPECT_EQ(r.ZXing, r.Expected) << r.Name << ", ZXing";
    std::array<int, 3>& t = tally[r.Name];
    t[0] += r.ZXing == r.Expected;
    if (withZbar) {
      const std::string& read = (r.Itf14 ? zbarRead14 : zbarRead)[static_cast<std::size_t>(r.Zbar)];
      EXPECT_EQ(read, r.Expected) << r.Name << ", zbar";
      t[1] += read == r.Expected;
    }
    ++t[2];
  }
  for (const auto& [name, t] : tally) Report(name, t[0], withZbar ? t[1] : -1, t[2]);
  if (!withZbar && !HasFailure())
    GTEST_SKIP() << "read by ZXing only: zbarimg is not installed (Debian's zbar-tools; "
                    "scripts/install-deps --test)";
}

}  // namespace
