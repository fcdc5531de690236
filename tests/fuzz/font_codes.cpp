#include "tests/fuzz/font_codes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "encoding/cp1252.h"
#include "fonts/faces.h"

std::map<std::string, std::bitset<256>, std::less<>> ReadFontCodes(const std::string& dir) {
  std::map<std::string, std::bitset<256>, std::less<>> codes;
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return codes;
  for (const TBarcodeFace* face : kBarcodeFaces) {
    for (const TFontFile& file : {face->Full, face->Demo}) {
      FT_Face ft;
      const std::string path = dir + "/" + std::string(file.File);
      if (FT_New_Face(library, path.c_str(), 0, &ft) != 0) continue;
      std::bitset<256>& drawn = codes[std::string(file.Family)];
      for (int c = 0; c < 256; ++c)
        drawn[static_cast<std::size_t>(c)] =
            FT_Get_Char_Index(ft, Cp1252ToUnicode(static_cast<unsigned char>(c))) != 0;
      FT_Done_Face(ft);
    }
  }
  FT_Done_FreeType(library);
  return codes;
}
