// Code 39 full ASCII as the pairs a scanner without the extended mode
// reads (ISO/IEC 16388's table, written out here for the tests, apart from
// the encoder's), with the modulo-43 check character where asked.
#pragma once

#include <string>
#include <string_view>

namespace full_ascii {

inline std::string Pairs(std::string_view text) {
  // %: the controls 27-31, ; to ?, [ to _, { to DEL, then NUL @ `
  static constexpr char kPercent[] =
      "\x1B"
      "A\x1C"
      "B\x1D"
      "C\x1E"
      "D\x1F"
      "E;F<G=H>I?J[K\\L]M^N_O{P|Q}R~S\x7FT\0U@V`W";
  const std::string_view percent(kPercent, sizeof kPercent - 1);
  std::string pairs;
  for (char ch : text) {
    const int c = static_cast<unsigned char>(ch);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '.') {
      pairs += ch;
    } else if (c >= 'a' && c <= 'z') {
      pairs += {'+', static_cast<char>(c - 'a' + 'A')};
    } else if (c >= 1 && c <= 26) {
      pairs += {'$', static_cast<char>(c - 1 + 'A')};
    } else if ((c >= '!' && c <= ',') || c == '/') {
      pairs += {'/', static_cast<char>(c - '!' + 'A')};
    } else if (c == ':') {
      pairs += "/Z";
    } else {
      for (std::size_t i = 0; i + 1 < percent.size(); i += 2)
        if (static_cast<unsigned char>(percent[i]) == c) pairs += {'%', percent[i + 1]};
    }
  }
  return pairs;
}

// The modulo-43 check character of Code 39 characters.
inline char Mod43(std::string_view chars) {
  const std::string_view set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  int sum = 0;
  for (char p : chars) sum += static_cast<int>(set.find(p));
  return set[static_cast<std::size_t>(sum % 43)];
}

}  // namespace full_ascii
