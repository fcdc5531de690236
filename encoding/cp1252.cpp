#include "cp1252.h"

#include <array>
#include <cstdio>

namespace {

// Windows-1252, codes 0x80-0x9F (the rest is Latin-1). Source: the code
// page's published mapping table (cp1252.txt). The undefined codes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D map to U+0081 etc., as Windows converts them.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};
static_assert(kHigh.size() == 0xA0 - 0x80);

void AppendUtf8(char32_t u, std::string& out) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {  // every Windows-1252 character lies in the BMP
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHigh[c - 0x80u];
  return c;
}

std::optional<unsigned char> UnicodeToCp1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  for (unsigned i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

void Cp1252ToUtf8(std::string_view in, std::string& out) {
  for (char ch : in) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out += ch;
    else
      AppendUtf8(Cp1252ToUnicode(c), out);
  }
}

TUtf8Error Utf8ToCp1252(std::string_view in, std::string& out) {
  out.resize(in.size());  // never longer than its UTF-8 form
  char* dst = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const auto* const begin = p;
  const auto* const end = p + in.size();
  auto fail = [&](TUtf8Error::Kind what, const unsigned char* at, char32_t u) {
    return TUtf8Error{what, static_cast<std::size_t>(at - begin), u};
  };
  while (p < end) {
    unsigned char b = *p;
    if (b < 0x80) {
      *dst++ = static_cast<char>(b);
      ++p;
      continue;
    }
    // Well-formed sequences (Unicode 15, table 3-7): no overlong forms,
    // no surrogates, nothing above U+10FFFF.
    const unsigned char* start = p;
    int len;
    char32_t u;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2; u = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3; u = b & 0x0Fu;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4; u = b & 0x07u;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return fail(TUtf8Error::ueInvalidUtf8, start, 0);
    }
    ++p;
    for (int i = 1; i < len; ++i, ++p) {
      if (p == end || *p < lo || *p > hi) return fail(TUtf8Error::ueInvalidUtf8, start, 0);
      lo = 0x80; hi = 0xBF;
      u = (u << 6) | (*p & 0x3Fu);
    }
    auto c = UnicodeToCp1252(u);
    if (!c) return fail(TUtf8Error::ueNotInCp1252, start, u);
    *dst++ = static_cast<char>(*c);
  }
  out.resize(static_cast<std::size_t>(dst - out.data()));
  return {};
}

std::string DescribeUtf8Error(const TUtf8Error& e) {
  char buf[96];
  switch (e.What) {
    case TUtf8Error::ueNone:
      return {};
    case TUtf8Error::ueInvalidUtf8:
      std::snprintf(buf, sizeof buf, "invalid UTF-8 at byte %zu", e.Offset + 1);
      break;
    case TUtf8Error::ueNotInCp1252:
      std::snprintf(buf, sizeof buf, "U+%04X at byte %zu is not a Windows-1252 character",
                    static_cast<unsigned>(e.CodePoint), e.Offset + 1);
      break;
  }
  return buf;
}
