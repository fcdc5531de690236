// What the fuzz targets check of a diagnostic's text.
#pragma once

#include <cstddef>
#include <string_view>

// Whether UTF-8 text holds no control a terminal acts on: no C0, no DEL,
// no C1 (U+0080-U+009F, C2 80-C2 9F in UTF-8). Messages show them as
// pictures or "<U+0085>" instead.
inline bool NoControls(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0)
      return false;
  }
  return true;
}
