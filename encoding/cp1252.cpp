#include "encoding/cp1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

constexpr char32_t kSymbolBase = 0xF000;  // code c is also drawn at U+F000 + c
constexpr unsigned char kSoftHyphen = 0xAD;

constexpr char32_t Unicode(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80u] : c; }

// The codes that leave a barcode string for plain text as their twins
// (cp1252.h).
constexpr bool LeavesAsTwin(unsigned char c) { return c == ' ' || c == '"' || c == kSoftHyphen; }

constexpr char32_t BarUnicode(unsigned char c, TBarTextTarget target = btPlainText) {
  if (c == '"' && target == btMarkup) return c;
  return LeavesAsTwin(c) ? kSymbolBase + c : Unicode(c);
}

using TUtf8Forms = std::array<std::uint32_t, 256>;

// The UTF-8 form of each code, one to three bytes (every character here
// lies in the BMP), packed into a word that is stored as it is: the bytes
// from the lowest up, their number in the highest byte. `bar`: the forms
// of a barcode string.
static_assert(std::endian::native == std::endian::little);
constexpr TUtf8Forms Utf8Forms(bool bar) {
  TUtf8Forms forms{};
  for (std::uint32_t c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    const std::uint32_t u = bar ? BarUnicode(code) : Unicode(code);
    if (u < 0x80)
      forms[c] = u | 1u << 24;
    else if (u < 0x800)
      forms[c] = (0xC0 | u >> 6) | (0x80 | (u & 0x3F)) << 8 | 2u << 24;
    else
      forms[c] =
          (0xE0 | u >> 12) | (0x80 | (u >> 6 & 0x3F)) << 8 | (0x80 | (u & 0x3F)) << 16 | 3u << 24;
  }
  return forms;
}
constexpr TUtf8Forms kUtf8Form = Utf8Forms(false);
constexpr TUtf8Forms kBarUtf8Form = Utf8Forms(true);

// Writes the UTF-8 form of c at dst, four bytes of which those after the
// form are scratch, and returns the position after the form.
char* PutUtf8(const TUtf8Forms& forms, char* dst, unsigned char c) {
  const std::uint32_t form = forms[c];
  std::memcpy(dst, &form, 4);
  return dst + (form >> 24);
}

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = kOnes * 0x80;

// Eight bytes are copied as they are and the leading ASCII ones kept, since
// ASCII reads the same in both encodings: the number of those bytes, 8 when
// all are.
std::size_t CopyAscii8(const void* from, char* to) {
  std::uint64_t word;
  std::memcpy(&word, from, 8);
  std::memcpy(to, &word, 8);
  std::uint64_t high = word & kHighBits;
  return high == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(high) / 8);
}

// Whether no byte of `word` is 0: (b - 1) & ~b has its top bit set for a
// 0 byte, and for no byte at all when there is none (a borrow only runs on
// from a 0 byte).
constexpr bool NoZeroByte(std::uint64_t word) { return ((word - kOnes) & ~word & kHighBits) == 0; }

// Whether the eight bytes at `from` are a barcode string's own UTF-8 form:
// ASCII without a code that leaves as its twin, the space and the quote.
bool BarAscii8(const void* from) {
  std::uint64_t word;
  std::memcpy(&word, from, 8);
  return (word & kHighBits) == 0 && NoZeroByte(word ^ kOnes * ' ') &&
         NoZeroByte(word ^ kOnes * '"');
}
static_assert(!LeavesAsTwin(0x7F) && kSoftHyphen >= 0x80);  // the others: space and quote

}  // namespace

char32_t Cp1252ToUnicode(unsigned char c) { return Unicode(c); }

std::optional<unsigned char> UnicodeToCp1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  if (u >= kSymbolBase + 0x20 && u <= kSymbolBase + 0xFF)
    return static_cast<unsigned char>(u - kSymbolBase);
  for (unsigned i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

char32_t BarCodeToUnicode(unsigned char c, TBarTextTarget target) { return BarUnicode(c, target); }

namespace {

// `bar`: a barcode string, in kBarUtf8Form; Windows-1252 text in
// kUtf8Form otherwise.
template <bool bar>
void AppendUtf8(std::string_view in, std::string& out) {
  // Through a buffer on the stack, appended a chunk at a time: at most
  // three UTF-8 bytes per character, and one of scratch. Eight ASCII bytes
  // go at once (for a barcode string: without a space or a quote); eight
  // others one by one, without a branch on each, which measures faster
  // than stopping at each code above 127 on our barcode strings, where such
  // codes come every few characters.
  const TUtf8Forms& forms = bar ? kBarUtf8Form : kUtf8Form;
  constexpr std::size_t kChunk = 256;
  char buf[3 * kChunk + 1];
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const auto* const end = p + in.size();
  while (p < end) {
    const auto* const stop = p + std::min(static_cast<std::size_t>(end - p), kChunk);
    char* dst = buf;
    while (stop - p >= 8) {
      if (bar ? BarAscii8(p) : CopyAscii8(p, dst) == 8) {
        if constexpr (bar) std::memcpy(dst, p, 8);
        p += 8;
        dst += 8;
      } else {
        for (int k = 0; k < 8; ++k) dst = PutUtf8(forms, dst, *p++);
      }
    }
    while (p < stop) dst = PutUtf8(forms, dst, *p++);
    out.append(buf, static_cast<std::size_t>(dst - buf));
  }
}

}  // namespace

bool IsAscii(std::string_view text) {
  // Sixty-four bytes or-ed together at a time, which the compiler does in
  // vector registers; a piece with a high bit ends the search.
  std::size_t i = 0;
  for (; i + 64 <= text.size(); i += 64) {
    std::uint64_t any = 0;
    for (std::size_t k = 0; k < 64; k += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i + k, 8);
      any |= word;
    }
    if ((any & kHighBits) != 0) return false;
  }
  for (; i < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

void Cp1252ToUtf8(std::string_view in, std::string& out) { AppendUtf8<false>(in, out); }

void BarTextToUtf8(std::string_view in, std::string& out) { AppendUtf8<true>(in, out); }

bool BarTextIsUtf8(std::string_view in) {
  std::size_t i = 0;
  for (; i + 8 <= in.size(); i += 8)
    if (!BarAscii8(in.data() + i)) return false;
  for (; i < in.size(); ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c >= 0x80 || LeavesAsTwin(c)) return false;
  }
  return true;
}

std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& u) {
  // Well-formed sequences (Unicode 15, table 3-7): no overlong forms, no
  // surrogates, nothing above U+10FFFF.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
  const std::size_t left = text.size() - at;
  const unsigned char b = p[0];
  if (b < 0x80) {
    u = b;
    return 1;
  }
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
    u = b & 0x1Fu;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    u = b & 0x0Fu;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    u = b & 0x07u;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (left < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if (p[i] < lo || p[i] > hi) return 0;
    lo = 0x80;
    hi = 0xBF;
    u = (u << 6) | (p[i] & 0x3Fu);
  }
  return len;
}

bool IsUtf8(std::string_view text) {
  char32_t u;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = Utf8Sequence(text, at, u);
    if (n == 0) return false;
    at += n;
  }
  return true;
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
    if (end - p >= 8) {  // dst never runs ahead of p
      std::size_t ascii = CopyAscii8(p, dst);
      p += ascii;
      dst += ascii;
      if (ascii == 8) continue;
    }
    unsigned char b = *p;
    if (b < 0x80) {
      *dst++ = static_cast<char>(b);
      ++p;
      continue;
    }
    // U+00A0-U+00FF, the same byte in Windows-1252: C2 A0-BF, C3 80-BF
    if ((b == 0xC2 || b == 0xC3) && end - p >= 2 && (p[1] & 0xC0) == 0x80 &&
        (b == 0xC3 || p[1] >= 0xA0)) {
      *dst++ = static_cast<char>((b & 0x03) << 6 | (p[1] & 0x3F));
      p += 2;
      continue;
    }
    char32_t u;
    const std::size_t len = Utf8Sequence(in, static_cast<std::size_t>(p - begin), u);
    if (len == 0) return fail(TUtf8Error::ueInvalidUtf8, p, 0);
    const unsigned char* start = p;
    p += len;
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
