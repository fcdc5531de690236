#include "encoding/qr.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "encoding/c128_sets.h"  // kFnc1Data
#include "encoding/gs1.h"
#include "encoding/matrix_text.h"
#include "encoding/messages.h"

namespace {


// ISO/IEC 18004, table 9: error correction codewords per block and the
// number of blocks, by level (L, M, Q, H) and version 1-40.
constexpr std::array<std::array<unsigned char, 40>, 4> kEcPerBlock = {{
    {7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};
constexpr std::array<std::array<unsigned char, 40>, 4> kBlocks = {{
    {1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8,  9,  9,  10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
}};

// The modules left for data and error correction once the function
// patterns are placed: (16v + 128)v + 64 less the alignment patterns (and
// the timing modules they cover) and, from version 7, the two version
// blocks of 18; table 1 lists them as "data modules" (v1: 208, v40: 29648).
constexpr int RawModules(int v) {
  int n = (16 * v + 128) * v + 64;
  if (v >= 2) {
    const int align = v / 7 + 2;
    n -= (25 * align - 10) * align - 55;
    if (v >= 7) n -= 36;
  }
  return n;
}
static_assert(RawModules(1) == 208 && RawModules(2) == 359 && RawModules(7) == 1568 &&
              RawModules(40) == 29648);

constexpr int TotalCodewords(int v) { return RawModules(v) / 8; }
static_assert(TotalCodewords(1) == 26 && TotalCodewords(40) == 3706);

int Level(TQrLevel level) { return static_cast<int>(level); }

// Character count field widths (table 3) by mode and version group.
constexpr int kCountBits[3][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}};

// The 45 characters of alphanumeric mode, their values 0-44.
constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr auto kAlphaValue = [] {
  std::array<signed char, 256> v{};
  v.fill(-1);
  for (std::size_t i = 0; i < kAlphanumeric.size(); ++i)
    v[static_cast<unsigned char>(kAlphanumeric[i])] = static_cast<signed char>(i);
  return v;
}();

constexpr unsigned char kFnc1 = kFnc1Data;
constexpr int kEciDesignator = 26;  // UTF-8

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// What a byte costs in a mode, in sixths of a bit (a digit 10/3 bits, an
// alphanumeric character 11/2, a byte 8); -1 where the mode cannot take it.
// With FNC1 in first position an FNC1 is "%" in alphanumeric mode. A "%" of
// the data would be "%%" there, which ZXing-C++ 1.4 (Debian 12's) reads as
// "%" and drops the rest of the segment after it: such a "%" goes in a byte
// segment instead, where it stands as itself.
int Sixths(TQrMode mode, unsigned char c, bool gs1) {
  switch (mode) {
    case qmNumeric:
      return IsDigit(c) ? 20 : -1;
    case qmAlphanumeric:
      if (gs1 && c == kFnc1) return 33;
      if (gs1 && c == '%') return -1;
      return kAlphaValue[c] >= 0 ? 33 : -1;
    case qmByte:
      return 48;
  }
  return -1;
}

int CeilSixths(int sixths) { return (sixths + 5) / 6; }

struct TBits {
  std::vector<std::uint8_t> Bytes;
  int Count = 0;
  void Put(unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) {
      if (Count % 8 == 0) Bytes.push_back(0);
      if ((value >> i) & 1u) Bytes.back() |= static_cast<std::uint8_t>(0x80u >> (Count % 8));
      ++Count;
    }
  }
};

void PutSegments(std::string_view data, const std::vector<TQrSegment>& segments, int group,
                 bool gs1, bool eci, TBits& bits) {
  if (eci) {
    bits.Put(0b0111, 4);
    bits.Put(kEciDesignator, 8);
  }
  if (gs1) bits.Put(0b0101, 4);
  for (const TQrSegment& s : segments) {
    const std::string_view text = data.substr(s.Start, s.Length);
    static constexpr unsigned kIndicator[3] = {0b0001, 0b0010, 0b0100};
    bits.Put(kIndicator[s.Mode], 4);
    bits.Put(static_cast<unsigned>(s.Length), kCountBits[s.Mode][group]);
    switch (s.Mode) {
      case qmNumeric:
        for (std::size_t i = 0; i < text.size(); i += 3) {
          const std::size_t n = std::min<std::size_t>(3, text.size() - i);
          unsigned v = 0;
          for (std::size_t k = 0; k < n; ++k) v = v * 10 + static_cast<unsigned>(text[i + k] - '0');
          bits.Put(v, n == 3 ? 10 : n == 2 ? 7 : 4);
        }
        break;
      case qmAlphanumeric: {
        std::string chars(text);  // FNC1 as "%"
        if (gs1) std::replace(chars.begin(), chars.end(), static_cast<char>(kFnc1), '%');
        for (std::size_t i = 0; i < chars.size(); i += 2) {
          const auto a = static_cast<unsigned>(kAlphaValue[static_cast<unsigned char>(chars[i])]);
          if (i + 1 < chars.size())
            bits.Put(a * 45 + static_cast<unsigned>(
                                  kAlphaValue[static_cast<unsigned char>(chars[i + 1])]),
                     11);
          else
            bits.Put(a, 6);
        }
        break;
      }
      case qmByte:
        for (char c : text) {
          const auto b = static_cast<unsigned char>(c);
          bits.Put(gs1 && b == kFnc1 ? 0x1D : b, 8);
        }
        break;
    }
  }
}

// Galois field GF(256) of the polynomial x^8 + x^4 + x^3 + x^2 + 1.
struct TGf {
  std::array<std::uint8_t, 512> Exp{};
  std::array<int, 256> Log{};
  constexpr TGf() {
    int x = 1;
    for (int i = 0; i < 255; ++i) {
      Exp[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(x);
      Log[static_cast<std::size_t>(x)] = i;
      x <<= 1;
      if (x & 0x100) x ^= 0x11D;
    }
    for (int i = 255; i < 512; ++i)
      Exp[static_cast<std::size_t>(i)] = Exp[static_cast<std::size_t>(i - 255)];
  }
  constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) const {
    if (a == 0 || b == 0) return 0;
    return Exp[static_cast<std::size_t>(Log[a] + Log[b])];
  }
};
constexpr TGf kGf;

// The generator polynomial of degree n, prod (x - 2^i) for i < n, its
// coefficients from x^(n-1) down (the leading 1 left out).
std::vector<std::uint8_t> Generator(int n) {
  std::vector<std::uint8_t> g(static_cast<std::size_t>(n), 0);
  g[static_cast<std::size_t>(n - 1)] = 1;  // start from 1
  std::uint8_t root = 1;
  for (int i = 0; i < n; ++i) {
    // multiply by (x - root)
    for (int j = 0; j < n; ++j) {
      g[static_cast<std::size_t>(j)] = kGf.Mul(g[static_cast<std::size_t>(j)], root);
      if (j + 1 < n) g[static_cast<std::size_t>(j)] ^= g[static_cast<std::size_t>(j + 1)];
    }
    root = kGf.Mul(root, 2);
  }
  return g;
}

// The error correction of `n` data codewords: the remainder of their
// polynomial times x^degree divided by the generator `g`, into `r`.
void Remainder(const std::uint8_t* data, int n, const std::vector<std::uint8_t>& g,
               std::uint8_t* r) {
  const std::size_t degree = g.size();
  std::fill(r, r + degree, 0);
  for (int i = 0; i < n; ++i) {
    const std::uint8_t factor = data[i] ^ r[0];
    std::memmove(r, r + 1, degree - 1);
    r[degree - 1] = 0;
    if (factor == 0) continue;
    const int logFactor = kGf.Log[factor];
    for (std::size_t j = 0; j < degree; ++j)
      if (g[j] != 0) r[j] ^= kGf.Exp[static_cast<std::size_t>(kGf.Log[g[j]] + logFactor)];
  }
}

// The generators of the error correction counts the table uses (7 to 30),
// made once.
const std::vector<std::uint8_t>& GeneratorOf(int degree) {
  static const auto generators = [] {
    std::array<std::vector<std::uint8_t>, 31> all;
    for (int d = 1; d <= 30; ++d) all[static_cast<std::size_t>(d)] = Generator(d);
    return all;
  }();
  return generators[static_cast<std::size_t>(degree)];
}

// The data codewords split into blocks, each with its error correction,
// interleaved: the data of every block in turn, then the error correction.
std::vector<std::uint8_t> Interleave(const std::vector<std::uint8_t>& data, int version,
                                     TQrLevel level) {
  const int blocks = kBlocks[static_cast<std::size_t>(Level(level))][static_cast<std::size_t>(version - 1)];
  const int ec = kEcPerBlock[static_cast<std::size_t>(Level(level))][static_cast<std::size_t>(version - 1)];
  const int total = TotalCodewords(version);
  const int shortBlocks = blocks - total % blocks;
  const int shortData = total / blocks - ec;
  const std::vector<std::uint8_t>& g = GeneratorOf(ec);
  // Block b's data starts at its offset in `data`, its error correction at
  // b * ec in `correction`.
  std::vector<std::uint8_t> correction(static_cast<std::size_t>(blocks * ec));
  std::vector<std::size_t> starts(static_cast<std::size_t>(blocks));
  std::size_t at = 0;
  for (int b = 0; b < blocks; ++b) {
    const int n = shortData + (b < shortBlocks ? 0 : 1);
    starts[static_cast<std::size_t>(b)] = at;
    Remainder(data.data() + at, n, g, correction.data() + static_cast<std::size_t>(b * ec));
    at += static_cast<std::size_t>(n);
  }
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(total));
  for (int i = 0; i <= shortData; ++i)
    for (int b = 0; b < blocks; ++b)
      if (i < shortData + (b < shortBlocks ? 0 : 1))
        out.push_back(data[starts[static_cast<std::size_t>(b)] + static_cast<std::size_t>(i)]);
  for (int i = 0; i < ec; ++i)
    for (int b = 0; b < blocks; ++b)
      out.push_back(correction[static_cast<std::size_t>(b * ec + i)]);
  return out;
}

// The centres of the alignment patterns in each direction (annex E): 6,
// then evenly spaced to size - 7, the step even, from the far end.
std::vector<int> AlignmentCentres(int version) {
  if (version == 1) return {};
  const int count = version / 7 + 2;
  const int size = 17 + 4 * version;
  const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
  std::vector<int> centres(static_cast<std::size_t>(count));
  centres[0] = 6;
  for (int i = count - 1, c = size - 7; i >= 1; --i, c -= step)
    centres[static_cast<std::size_t>(i)] = c;
  return centres;
}

// BCH codes of the format (15, 5; generator 10100110111, masked with
// 101010000010010) and version (18, 6; generator 1111100100101) information.
unsigned FormatBits(TQrLevel level, int mask) {
  static constexpr unsigned kLevelBits[4] = {0b01, 0b00, 0b11, 0b10};
  const unsigned data = kLevelBits[Level(level)] << 3 | static_cast<unsigned>(mask);
  unsigned r = data << 10;
  for (int i = 14; i >= 10; --i)
    if ((r >> i) & 1u) r ^= 0x537u << (i - 10);
  return (data << 10 | r) ^ 0x5412u;
}
unsigned VersionBits(int version) {
  unsigned r = static_cast<unsigned>(version) << 12;
  for (int i = 17; i >= 12; --i)
    if ((r >> i) & 1u) r ^= 0x1F25u << (i - 12);
  return static_cast<unsigned>(version) << 12 | r;
}

class TBuilder {
 public:
  explicit TBuilder(int version) : Size(17 + 4 * version), M(Size, Size), Function(Size, Size) {
    for (auto [r, c] : {std::pair{0, 0}, {0, Size - 7}, {Size - 7, 0}}) Finder(r, c);
    for (int i = 8; i < Size - 8; ++i) {
      Fix(6, i, i % 2 == 0);
      Fix(i, 6, i % 2 == 0);
    }
    const std::vector<int> centres = AlignmentCentres(version);
    for (int r : centres)
      for (int c : centres) {
        if ((r == 6 && c == 6) || (r == 6 && c == Size - 7) || (r == Size - 7 && c == 6)) continue;
        for (int dr = -2; dr <= 2; ++dr)
          for (int dc = -2; dc <= 2; ++dc)
            Fix(r + dr, c + dc, std::max(std::abs(dr), std::abs(dc)) != 1);
      }
    // Reserve the format areas (around the timing patterns' crossing at 6,
    // which stay as they are); the dark module beside the lower one.
    for (int i = 0; i < 9; ++i) {
      if (i == 6) continue;
      Fix(8, i, false);
      Fix(i, 8, false);
    }
    for (int i = 0; i < 8; ++i) {
      Fix(8, Size - 1 - i, false);
      Fix(Size - 1 - i, 8, false);
    }
    Fix(Size - 8, 8, true);
    if (version >= 7) {
      const unsigned bits = VersionBits(version);
      for (int i = 0; i < 18; ++i) {
        const bool dark = (bits >> i) & 1u;
        const int a = Size - 11 + i % 3, b = i / 3;
        Fix(a, b, dark);
        Fix(b, a, dark);
      }
    }
  }

  // The codewords in the two-module-wide columns, upwards and downwards in
  // turn from the lower right, around the function patterns; column 6 (the
  // vertical timing pattern) skipped.
  void Place(const std::vector<std::uint8_t>& codewords) {
    const std::size_t total = codewords.size() * 8;
    std::size_t bit = 0;
    bool upward = true;
    for (int right = Size - 1; right >= 1; right -= 2) {
      if (right == 6) right = 5;
      for (int k = 0; k < Size; ++k) {
        const int r = upward ? Size - 1 - k : k;
        for (int c : {right, right - 1}) {
          if (Function.At(r, c)) continue;
          bool dark = false;  // the remainder bits are 0
          if (bit < total) dark = (codewords[bit / 8] >> (7 - bit % 8)) & 1u;
          M.Set(r, c, dark);
          ++bit;
        }
      }
      upward = !upward;
    }
  }

  // The symbol with `mask` over its data and the format information.
  // `m` (reused, its memory kept) as the symbol with `mask` over its data
  // and the format information.
  void Masked(TQrLevel level, int mask, TMatrix& m) const {
    m = M;
    switch (mask) {
      case 0: ApplyMask<0>(m); break;
      case 1: ApplyMask<1>(m); break;
      case 2: ApplyMask<2>(m); break;
      case 3: ApplyMask<3>(m); break;
      case 4: ApplyMask<4>(m); break;
      case 5: ApplyMask<5>(m); break;
      case 6: ApplyMask<6>(m); break;
      default: ApplyMask<7>(m); break;
    }
    const unsigned bits = FormatBits(level, mask);
    const auto bitAt = [bits](int i) { return ((bits >> i) & 1u) != 0; };
    // Bit 0 is the least significant.
    for (int i = 0; i <= 5; ++i) m.Set(i, 8, bitAt(i));
    m.Set(7, 8, bitAt(6));
    m.Set(8, 8, bitAt(7));
    m.Set(8, 7, bitAt(8));
    for (int i = 9; i < 15; ++i) m.Set(8, 14 - i, bitAt(i));
    for (int i = 0; i < 8; ++i) m.Set(8, Size - 1 - i, bitAt(i));
    for (int i = 8; i < 15; ++i) m.Set(Size - 15 + i, 8, bitAt(i));
  }

 private:
  template <int mask>
  static bool MaskBit(int i, int j) {
    if constexpr (mask == 0) return (i + j) % 2 == 0;
    if constexpr (mask == 1) return i % 2 == 0;
    if constexpr (mask == 2) return j % 3 == 0;
    if constexpr (mask == 3) return (i + j) % 3 == 0;
    if constexpr (mask == 4) return (i / 2 + j / 3) % 2 == 0;
    if constexpr (mask == 5) return (i * j) % 2 + (i * j) % 3 == 0;
    if constexpr (mask == 6) return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
  }
  template <int mask>
  void ApplyMask(TMatrix& m) const {
    std::uint8_t* cells = m.Modules.data();
    const std::uint8_t* function = Function.Modules.data();
    for (int r = 0; r < Size; ++r)
      for (int c = 0; c < Size; ++c, ++cells, ++function)
        if (*function == 0 && MaskBit<mask>(r, c)) *cells ^= 1;
  }
  void Fix(int r, int c, bool dark) {
    if (r < 0 || c < 0 || r >= Size || c >= Size) return;
    M.Set(r, c, dark);
    Function.Set(r, c, true);
  }
  // A finder pattern with its light separator.
  void Finder(int top, int left) {
    for (int dr = -1; dr <= 7; ++dr)
      for (int dc = -1; dc <= 7; ++dc) {
        const int d = std::max(std::abs(dr - 3), std::abs(dc - 3));
        Fix(top + dr, left + dc, d != 2 && d != 4);
      }
  }

  int Size;
  TMatrix M;
  TMatrix Function;  // 1 where a function pattern (or reserved area) is
};

// The penalty of a masked symbol (the four rules of the mask evaluation):
// runs of five or more alike, 3 + (length - 5) each; 2 x 2 blocks alike, 3
// each; 1:1:3:1:1 finder lookalikes with four light modules on one side
// (the quiet zone counts as light), 40 each; 10 for every 5 % the dark
// share is off 50 %.
// The runs and the finder lookalikes of one row or column, `step` apart,
// in one pass over the line with 4 light modules on either side: runs of
// the line's own modules, and 15 modules at a time (the newest lowest) for
// 4 before, 1011101, 4 after.
int LinePenalty(const std::uint8_t* line, std::ptrdiff_t step, int n) {
  int score = 0;
  int run = 0;
  unsigned last = 2;
  unsigned window = 0;
  for (int i = 0; i < n; ++i) {
    const unsigned d = line[i * step];
    if (d == last) {
      ++run;
    } else {
      if (run >= 5) score += run - 2;
      run = 1;
      last = d;
    }
    window = ((window << 1) | d) & 0x7FFFu;
    // i is the newest of 15 that began at i - 14 (before the line: light)
    if (((window >> 4) & 0x7Fu) == 0b1011101u && i >= 10 &&
        ((window >> 11) == 0 || (window & 0xFu) == 0))
      score += 40;
  }
  if (run >= 5) score += run - 2;
  // The last four windows reach into the light after the line.
  for (int k = 0; k < 4; ++k) {
    window = (window << 1) & 0x7FFFu;
    if (((window >> 4) & 0x7Fu) == 0b1011101u && ((window >> 11) == 0 || (window & 0xFu) == 0))
      score += 40;
  }
  return score;
}

int Penalty(const TMatrix& m) {
  const int n = m.Rows;
  const std::uint8_t* cells = m.Modules.data();
  int score = 0;
  for (int k = 0; k < n; ++k) {
    score += LinePenalty(cells + static_cast<std::ptrdiff_t>(k) * n, 1, n);
    score += LinePenalty(cells + k, n, n);
  }
  int dark = 0;
  for (int r = 0; r < n; ++r) {
    const std::uint8_t* row = cells + static_cast<std::ptrdiff_t>(r) * n;
    for (int c = 0; c < n; ++c) dark += row[c];
    if (r + 1 == n) break;
    const std::uint8_t* below = row + n;
    for (int c = 0; c + 1 < n; ++c) {
      const std::uint8_t d = row[c];
      if (row[c + 1] == d && below[c] == d && below[c + 1] == d) score += 3;
    }
  }
  const int total = n * n;
  score += std::abs(dark * 20 - total * 10) / total * 10;
  return score;
}

}  // namespace

char QrLevelLetter(TQrLevel level) { return "LMQH"[Level(level)]; }

int QrDataCodewords(int version, TQrLevel level) {
  const auto l = static_cast<std::size_t>(Level(level));
  const auto v = static_cast<std::size_t>(version - 1);
  return TotalCodewords(version) - kEcPerBlock[l][v] * kBlocks[l][v];
}

bool QrNeedsEci(std::string_view data) {
  return std::any_of(data.begin(), data.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::vector<TQrSegment> QrShortestSegments(std::string_view data, int group, bool gs1, bool eci,
                                           int& bits) {
  // cost[i][m]: the fewest sixths of a bit for the first i bytes with the
  // last segment in mode m, that segment not yet rounded to whole bits;
  // from[i][m]: the mode of the segment before where the last one started
  // at i - 1, else m itself. The cost of a segment only grows with what it
  // holds, so the cheapest way into (i, m) is part of the cheapest path.
  constexpr int kNone = INT_MAX / 2;
  const std::size_t n = data.size();
  std::vector<std::array<int, 3>> cost(n + 1, {kNone, kNone, kNone});
  std::vector<std::array<unsigned char, 3>> from(n + 1, {0, 0, 0});
  int header = (eci ? 12 : 0) + (gs1 ? 4 : 0);
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(data[i]);
    for (int m = 0; m < 3; ++m) {
      const int unit = Sixths(static_cast<TQrMode>(m), c, gs1);
      if (unit < 0) continue;
      const int start = (4 + kCountBits[m][group]) * 6;
      int best = kNone;
      unsigned char via = static_cast<unsigned char>(m);
      if (i == 0) {
        best = header * 6 + start;
      } else {
        if (cost[i][static_cast<std::size_t>(m)] < kNone) best = cost[i][static_cast<std::size_t>(m)];
        for (int p = 0; p < 3; ++p) {
          if (p == m || cost[i][static_cast<std::size_t>(p)] >= kNone) continue;
          const int switched = CeilSixths(cost[i][static_cast<std::size_t>(p)]) * 6 + start;
          if (switched < best) {
            best = switched;
            via = static_cast<unsigned char>(p);
          }
        }
      }
      cost[i + 1][static_cast<std::size_t>(m)] = best + unit;
      from[i + 1][static_cast<std::size_t>(m)] = via;
    }
  }
  std::vector<TQrSegment> segments;
  if (n == 0) {
    bits = header;
    return segments;
  }
  int mode = 0;
  for (int m = 1; m < 3; ++m)
    if (CeilSixths(cost[n][static_cast<std::size_t>(m)]) < CeilSixths(cost[n][static_cast<std::size_t>(mode)]))
      mode = m;
  bits = CeilSixths(cost[n][static_cast<std::size_t>(mode)]);
  std::size_t end = n;
  for (std::size_t i = n; i > 0; --i) {
    const int before = from[i][static_cast<std::size_t>(mode)];
    if (before != mode || i == 1) {
      segments.push_back({static_cast<TQrMode>(mode), i - 1, end - (i - 1)});
      end = i - 1;
      mode = before;
    }
  }
  std::reverse(segments.begin(), segments.end());
  for (const TQrSegment& s : segments)
    if (s.Length >= (std::size_t{1} << kCountBits[s.Mode][group])) {
      bits = -1;
      return {};
    }
  return segments;
}

bool EncodeQrSymbol(std::string_view data, const TQrOptions& options, TQrSymbol& symbol) {
  // No symbol holds more characters than version 40 at L holds digits
  // (7089): a longer entry is refused before its segmentation is sought.
  static const int kMost = QrMaxCharacters("0", TQrLevel::L, false);
  if (data.size() > static_cast<std::size_t>(kMost)) return false;
  const bool eci = options.Eci && !options.Gs1 && QrNeedsEci(data);
  std::array<int, 3> groupBits{};
  std::array<std::vector<TQrSegment>, 3> groupSegments;
  std::array<bool, 3> done{};
  int version = std::clamp(options.MinVersion, 1, kQrMaxVersion);
  for (;; ++version) {
    if (version > kQrMaxVersion) return false;
    const int g = QrVersionGroup(version);
    if (!done[static_cast<std::size_t>(g)]) {
      groupSegments[static_cast<std::size_t>(g)] =
          QrShortestSegments(data, g, options.Gs1, eci, groupBits[static_cast<std::size_t>(g)]);
      done[static_cast<std::size_t>(g)] = true;
    }
    const int bits = groupBits[static_cast<std::size_t>(g)];
    if (bits >= 0 && bits <= QrDataCodewords(version, options.Level) * 8) break;
  }
  const int group = QrVersionGroup(version);
  const int capacity = QrDataCodewords(version, options.Level);
  TBits bits;
  PutSegments(data, groupSegments[static_cast<std::size_t>(group)], group, options.Gs1, eci, bits);
  const int dataBits = bits.Count;
  bits.Put(0, std::min(4, capacity * 8 - bits.Count));  // the terminator, as far as it fits
  if (bits.Count % 8 != 0) bits.Put(0, 8 - bits.Count % 8);
  for (bool first = true; static_cast<int>(bits.Bytes.size()) < capacity; first = !first)
    bits.Put(first ? 0xEC : 0x11, 8);

  TBuilder builder(version);
  builder.Place(Interleave(bits.Bytes, version, options.Level));
  int bestMask = 0, bestPenalty = INT_MAX;
  TMatrix best, m;
  for (int mask = 0; mask < 8; ++mask) {
    if (options.Mask >= 0 && options.Mask != mask) continue;
    builder.Masked(options.Level, mask, m);
    const int p = Penalty(m);
    if (p < bestPenalty) {
      bestPenalty = p;
      bestMask = mask;
      std::swap(best, m);
    }
  }
  symbol.Matrix = std::move(best);
  symbol.Version = version;
  symbol.Level = options.Level;
  symbol.Mask = bestMask;
  symbol.DataBits = dataBits;
  symbol.DataCodewords = capacity;
  symbol.Segments = std::move(groupSegments[static_cast<std::size_t>(group)]);
  return true;
}

int QrMaxCharacters(std::string_view data, TQrLevel level, bool gs1) {
  // After the mode indicator, the count field (14, 13 or 16 bits at version
  // 40) and FNC1's indicator: 10 bits per 3 digits (7 for 2, 4 for 1), 11
  // per 2 alphanumeric characters (6 for 1), 8 per byte after the ECI
  // header where one is sent. At M: 5596, 3391 and 2331.
  const int room = QrDataCodewords(kQrMaxVersion, level) * 8 - 4 - (gs1 ? 4 : 0);
  const bool digits = std::all_of(data.begin(), data.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
  const bool alpha = std::all_of(data.begin(), data.end(), [gs1](char c) {
    return Sixths(qmAlphanumeric, static_cast<unsigned char>(c), gs1) > 0;
  });
  if (digits) {
    const int b = room - kCountBits[qmNumeric][2];
    return b / 10 * 3 + (b % 10 >= 7 ? 2 : b % 10 >= 4 ? 1 : 0);
  }
  if (alpha) {
    const int b = room - kCountBits[qmAlphanumeric][2];
    return b / 11 * 2 + (b % 11 >= 6 ? 1 : 0);
  }
  return (room - kCountBits[qmByte][2] - (!gs1 && QrNeedsEci(data) ? 12 : 0)) / 8;
}

void EncodeQrEntry(std::string_view entry, const TQrOptions& options, TEncodeOutcome& out) {
  out.Reset();
  if (entry.empty()) return SetBlank(out);
  std::string_view data = entry;
  TGs1Data gs1;
  if (options.Gs1) {
    ParseGs1Utf8(entry, gs1);
    if (!gs1.Ok) return SetMessage(out, gs1.Message);
    data = gs1.Data;
  }
  TQrSymbol symbol;
  if (!EncodeQrSymbol(data, options, symbol)) {
    std::string text =
        Message(msQrTooLong, {std::to_string(QrMaxCharacters(data, options.Level, options.Gs1)),
                              std::string(1, QrLevelLetter(options.Level))});
    if (!options.Gs1 && QrNeedsEci(data)) text += MessageText(msQrBeyondAscii);
    return SetMessage(out, text);
  }
  SetMatrixOutcome(symbol.Matrix, kQrQuietZone, out);
}

namespace {

TQrOptions QrOptionsOf(const TSymbologyOptions& o, bool gs1) {
  return {.Level = static_cast<TQrLevel>(ValueOf(o.Values, voEcc)),
          .MinVersion = ValueOf(o.Values, voQrVersion),
          .Gs1 = gs1,
          .Eci = !gs1 && ValueOf(o.Values, voEci) == 0};
}

}  // namespace

void EncodeQr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  EncodeQrEntry(entry, QrOptionsOf(options, false), out);
}

void EncodeGs1Qr(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  EncodeQrEntry(entry, QrOptionsOf(options, true), out);
}
