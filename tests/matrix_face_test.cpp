// The matrix faces draw the encoders' matrices: each string of a
// two-dimensional row, set cell by cell in the face by FreeType, gives back
// the symbol's modules (with its quiet zone) at their centres, and ZXing-C++
// reads the picture as the entry.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/cp1252.h"
#include "encoding/qr.h"
#include "encoding/symbology.h"
#include "fonts/faces.h"

namespace {

constexpr int kModulePixels = 8;  // at 64 pixels per em

struct TPicture {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Grey;  // 255 white
};

// The string drawn line under line, each cell at its advance, each line
// the ascent below the one before, as a text engine sets them.
TPicture Render(const std::string& face, const std::string& text) {
  TPicture p;
  FT_Library ft;
  if (FT_Init_FreeType(&ft) != 0) return p;
  FT_Face f;
  const std::string path = std::string(BARFONT_FONT_DIR) + "/" + face;
  if (FT_New_Face(ft, path.c_str(), 0, &f) != 0) {
    FT_Done_FreeType(ft);
    return p;
  }
  FT_Set_Pixel_Sizes(f, 0, 8 * kModulePixels);
  const int ascent = static_cast<int>(f->size->metrics.ascender >> 6);
  std::vector<std::vector<char32_t>> lines(1);
  char32_t u = 0;
  for (std::size_t at = 0, n; at < text.size(); at += n) {
    n = Utf8Sequence(text, at, u);
    if (n == 0) break;
    if (u == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(u);
  }
  p.Width = static_cast<int>(lines[0].size()) * 2 * kModulePixels;
  p.Height = static_cast<int>(lines.size()) * ascent;
  p.Grey.assign(static_cast<std::size_t>(p.Width * p.Height), 255);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    int x = 0;
    for (char32_t c : lines[l]) {
      if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
      const FT_Bitmap& b = f->glyph->bitmap;
      const int left = x + f->glyph->bitmap_left;
      const int top = static_cast<int>(l) * ascent + ascent - f->glyph->bitmap_top;
      for (unsigned r = 0; r < b.rows; ++r)
        for (unsigned c2 = 0; c2 < b.width; ++c2) {
          const int px = left + static_cast<int>(c2), py = top + static_cast<int>(r);
          if (px < 0 || py < 0 || px >= p.Width || py >= p.Height) continue;
          auto& g = p.Grey[static_cast<std::size_t>(py * p.Width + px)];
          const int ink = b.buffer[r * static_cast<unsigned>(b.pitch) + c2];
          g = static_cast<std::uint8_t>(std::min<int>(g, 255 - ink));
        }
      x += static_cast<int>(f->glyph->advance.x >> 6);
    }
  }
  FT_Done_Face(f);
  FT_Done_FreeType(ft);
  return p;
}

TEST(MatrixFace, ModulesReadBackFromTheGlyphs) {
  const std::vector<std::string> entries = {"1", "https://example.com/artikel/4006381333931",
                                            "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC",
                                            std::string(300, 'Z')};
  for (const TFontFile* font : {&kFacesMatrix.Full, &kFacesMatrix.Demo})
    for (const std::string& entry : entries) {
      SCOPED_TRACE(std::string(font->Family) + " " + entry.substr(0, 20));
      TQrSymbol symbol;
      ASSERT_TRUE(EncodeQrSymbol(entry, {}, symbol));
      const TEncodeOutcome o =
          Encode(entry, {.Symbology = TSymbology::Qr, .Demo = font == &kFacesMatrix.Demo});
      ASSERT_EQ(o.Kind, eoBarcode);
      ASSERT_EQ(o.FontName, font->Family);
      const TPicture p = Render(std::string(font->File), o.BarText);
      ASSERT_GT(p.Width, 0) << "the face cannot be read";
      const int side = symbol.Matrix.Rows + 2 * kQrQuietZone;
      ASSERT_GE(p.Width, side * kModulePixels);
      ASSERT_GE(p.Height, side * kModulePixels);
      int wrong = 0;
      for (int r = 0; r < p.Height / kModulePixels; ++r)
        for (int c = 0; c < p.Width / kModulePixels; ++c) {
          const int mr = r - kQrQuietZone, mc = c - kQrQuietZone;
          const bool expected = mr >= 0 && mc >= 0 && mr < symbol.Matrix.Rows &&
                                mc < symbol.Matrix.Columns && symbol.Matrix.At(mr, mc);
          const int y = r * kModulePixels + kModulePixels / 2,
                    x = c * kModulePixels + kModulePixels / 2;
          const bool dark = p.Grey[static_cast<std::size_t>(y * p.Width + x)] < 128;
          wrong += dark != expected ? 1 : 0;
        }
      EXPECT_EQ(wrong, 0);
      const ZXing::ImageView view(p.Grey.data(), p.Width, p.Height, ZXing::ImageFormat::Lum);
      ZXing::DecodeHints hints;
      hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryRotate(false);
      const ZXing::Result read = ZXing::ReadBarcode(view, hints);
      ASSERT_TRUE(read.isValid());
      EXPECT_EQ(read.text(), entry);
    }
}

}  // namespace
