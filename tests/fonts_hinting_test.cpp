// The faces' hinting as FreeType runs it on screen: wherever the module is
// a whole number of pixels K (and below 1.5 pixels, as K = 1), every glyph
// of every face draws each element as whole pixels, a narrow one as K, a
// wide one as 2.5K rounded down, and advances by whole pixels; a symbol set
// so reads back. At a module that is not whole (a printer's) the outlines
// stay as designed.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "fonts/faces.h"

namespace {

using ZXing::BarcodeFormat;

class THintedFace {
 public:
  explicit THintedFace(const TFontFile& file) {
    const std::string path = std::string(BARFONT_FONT_DIR) + "/" + std::string(file.File);
    if (FT_Init_FreeType(&Library) != 0 || FT_New_Face(Library, path.c_str(), 0, &Face) != 0)
      Face = nullptr;
    if (!Face) return;
    // CVT 0 holds the module, the last entry the wide element (fonts/hinting.py).
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(Face, TTAG_cvt, 0, nullptr, &length) != 0 || length < 4) return;
    std::vector<unsigned char> cvt(length);
    FT_Load_Sfnt_Table(Face, TTAG_cvt, 0, cvt.data(), &length);
    const auto entry = [&](std::size_t i) {
      return static_cast<int16_t>(cvt[2 * i] << 8 | cvt[2 * i + 1]);
    };
    Module = entry(0);
    Wide = entry(length / 2 - 1);
  }
  ~THintedFace() {
    if (Face) FT_Done_Face(Face);
    if (Library) FT_Done_FreeType(Library);
  }
  THintedFace(const THintedFace&) = delete;
  THintedFace& operator=(const THintedFace&) = delete;

  bool Loaded() const { return Face && Module > 0; }
  int UnitsPerEm() const { return Face->units_per_EM; }
  int ModuleUnits() const { return Module; }
  int WideUnits() const { return Wide; }

  // The codes the face maps below 256.
  std::string Codes() const {
    std::string codes;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(Face, &index); index != 0;
         c = FT_Get_Next_Char(Face, c, &index))
      if (c < 256) codes.push_back(static_cast<char>(c));
    return codes;
  }

  struct TLine {
    std::vector<unsigned char> Ink;  // one row across the bars, 0-255
    bool WholeAdvances = true;
    int Height = 0;
    std::vector<unsigned char> Image;  // the whole line, 255 white
  };

  // `codes` set hinted and antialiased at `ppem` pixels per em, each glyph
  // at the hinted advances of those before it, as on screen.
  TLine Set(const std::string& codes, int ppem) const {
    FT_Set_Pixel_Sizes(Face, 0, static_cast<FT_UInt>(ppem));
    const int ascent = static_cast<int>(Face->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-Face->size->metrics.descender >> 6);
    TLine line;
    line.Height = ascent + descent;
    std::vector<int> width;
    int x = 0;
    struct TGlyph {
      int Left, Top, Width, Rows, Pitch;
      std::vector<unsigned char> Bits;
    };
    std::vector<TGlyph> glyphs;
    std::vector<int> at;
    for (char code : codes) {
      if (FT_Load_Char(Face, static_cast<unsigned char>(code),
                       FT_LOAD_DEFAULT | FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        continue;
      const FT_GlyphSlot g = Face->glyph;
      const FT_Bitmap& b = g->bitmap;
      TGlyph glyph{g->bitmap_left,           g->bitmap_top, static_cast<int>(b.width),
                   static_cast<int>(b.rows), b.pitch,       {}};
      glyph.Bits.assign(b.buffer, b.buffer + static_cast<std::ptrdiff_t>(b.rows) * b.pitch);
      glyphs.push_back(std::move(glyph));
      at.push_back(x);
      if (g->advance.x % 64 != 0) line.WholeAdvances = false;
      x += static_cast<int>(g->advance.x >> 6);
    }
    const int w = std::max(1, x);
    line.Image.assign(static_cast<std::size_t>(w * line.Height), 255);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const TGlyph& g = glyphs[i];
      for (int row = 0; row < g.Rows; ++row)
        for (int col = 0; col < g.Width; ++col) {
          const int px = at[i] + g.Left + col, py = ascent - g.Top + row;
          if (px < 0 || px >= w || py < 0 || py >= line.Height) continue;
          unsigned char& p = line.Image[static_cast<std::size_t>(py * w + px)];
          p = static_cast<unsigned char>(
              std::max(0, p - g.Bits[static_cast<std::size_t>(row * g.Pitch + col)]));
        }
    }
    // The middle row of the line: inside every bar, the 4-state codes'
    // trackers too, above the EAN digits and between ITF-14's bearers.
    const int y = line.Height / 2;
    line.Ink.resize(static_cast<std::size_t>(w));
    for (int i = 0; i < w; ++i)
      line.Ink[static_cast<std::size_t>(i)] =
          static_cast<unsigned char>(255 - line.Image[static_cast<std::size_t>(y * w + i)]);
    return line;
  }

 private:
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
  int Module = 0;
  int Wide = 0;
};

// The lengths of the runs of bar and space along a row of whole pixels.
std::vector<int> Runs(const std::vector<unsigned char>& ink) {
  std::vector<int> runs;
  for (std::size_t i = 0; i < ink.size();) {
    std::size_t j = i;
    while (j < ink.size() && (ink[j] > 127) == (ink[i] > 127)) ++j;
    runs.push_back(static_cast<int>(j - i));
    i = j;
  }
  return runs;
}

TEST(FontsHinting, WholePixelModulesDrawWholePixelElements) {
  // A symbol of each face's symbology, for the read-back (a face without
  // one is checked glyph by glyph alone).
  const struct {
    const TBarcodeFace* Face;
    TEncodeOutcome Outcome;
    BarcodeFormat Format;
    const char* Decoded;
  } symbols[] = {
      {&kFaces39, Encode39("HINT-39", false), BarcodeFormat::Code39, "HINT-39"},
      {&kFaces2of5, Encode2of5("12345678", false, false), BarcodeFormat::ITF, "12345678"},
      {&kFaces2of5Post, Encode2of5("12345678", false, true), BarcodeFormat::ITF, "12345678"},
      {&kFaces128, Encode128("Hint 128", false, cvB), BarcodeFormat::Code128, "Hint 128"},
      {&kFacesEan, EncodeEan("400638133393", false), BarcodeFormat::EAN13, "4006381333931"},
  };
  for (const TBarcodeFace* pair : kBarcodeFaces) {
    for (const TFontFile& file : {pair->Full, pair->Demo}) {
      SCOPED_TRACE(std::string(file.Family));
      const THintedFace face(file);
      ASSERT_TRUE(face.Loaded()) << "font or its CVT missing";
      const std::string every = face.Codes();
      ASSERT_FALSE(every.empty());
      const auto* sample = std::find_if(std::begin(symbols), std::end(symbols),
                                        [&](const auto& s) { return s.Face == pair; });
      std::string symbol;
      if (sample != std::end(symbols)) {
        ASSERT_EQ(sample->Outcome.Kind, eoBarcode);
        symbol = sample->Outcome.BarText;
      }
      // Every size from 3/4 pixel a module to 4 pixels.
      const int upm = face.UnitsPerEm(), unit = face.ModuleUnits();
      for (int ppem = 3 * upm / (4 * unit); ppem * unit <= 4 * upm; ++ppem) {
        // The module in 1/64 pixels, its whole pixels k, and how far it is
        // from them: hinted within 1/32 pixel (and below 1.5 pixels),
        // checked here with the rounding of FreeType's scaling left aside.
        const int module64 = 64 * ppem * unit / upm;
        const int k = std::max(1, (module64 + 32) / 64);
        const int off = std::abs(module64 - 64 * k);
        if (module64 >= 96 && off > 3) {
          const THintedFace::TLine line = face.Set(every, ppem);
          EXPECT_TRUE(std::any_of(line.Ink.begin(), line.Ink.end(),
                                  [](unsigned char v) { return v != 0 && v != 255; }))
              << ppem << " ppem: hinted although the module is not whole";
          continue;
        }
        if (module64 >= 96 && off != 0) continue;
        SCOPED_TRACE(std::to_string(ppem) + " ppem, module " + std::to_string(k) + " px");
        std::set<int> allowed;
        for (int n = 1; n <= 16; ++n) allowed.insert(n * k);
        allowed.insert(face.WideUnits() * k / unit);  // rounded down
        // Glyph by glyph: the runs within each, edges on pixel edges.
        for (char code : every) {
          const THintedFace::TLine line = face.Set(std::string(1, code), ppem);
          SCOPED_TRACE("code " + std::to_string(static_cast<unsigned char>(code)));
          EXPECT_TRUE(line.WholeAdvances);
          EXPECT_TRUE(std::all_of(line.Ink.begin(), line.Ink.end(), [](unsigned char v) {
            return v == 0 || v == 255;
          })) << "an edge between pixels";
          if (std::all_of(line.Ink.begin(), line.Ink.end(), [](unsigned char v) { return v == 0; }))
            continue;  // no bar (an EAN leading digit)
          for (int run : Runs(line.Ink))
            EXPECT_TRUE(allowed.count(run) != 0) << "a run of " << run << " px";
        }
        if (symbol.empty()) continue;
        const THintedFace::TLine drawn = face.Set(symbol, ppem);
        const int w = static_cast<int>(drawn.Ink.size());
        const ZXing::ImageView view(drawn.Image.data(), w, drawn.Height, ZXing::ImageFormat::Lum);
        ZXing::DecodeHints hints;
        hints.setFormats(sample->Format);
        const ZXing::Result read = ZXing::ReadBarcode(view, hints);
        EXPECT_TRUE(read.isValid()) << "the hinted symbol does not read";
        if (read.isValid()) {
          EXPECT_EQ(read.text(), sample->Decoded);
        }
      }
    }
  }
}

}  // namespace
