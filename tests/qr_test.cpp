// QR Code symbols: ZXing-C++ reads each matrix back to its data (and ECI);
// the segmentation is the shortest that an exhaustive search finds; zint,
// the oracle, never gives a smaller version or a shorter bit stream.
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "encoding/c128_sets.h"
#include "encoding/gs1.h"
#include "encoding/qr.h"
#include "tests/zint_run.h"

namespace {

struct TRead {
  bool Found = false;
  std::string Text;
  bool HasEci = false;
  std::string Identifier;
  int Version = 0;
};

// The matrix as a picture, 3 pixels a module inside a quiet zone of 4.
TRead ReadMatrix(const TMatrix& m) {
  constexpr int kScale = 3;
  const int side = (m.Columns + 2 * kQrQuietZone) * kScale;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side), 255);
  for (int r = 0; r < m.Rows; ++r)
    for (int c = 0; c < m.Columns; ++c)
      if (m.At(r, c))
        for (int y = 0; y < kScale; ++y)
          for (int x = 0; x < kScale; ++x)
            pixels[static_cast<std::size_t>(((r + kQrQuietZone) * kScale + y) * side +
                                            (c + kQrQuietZone) * kScale + x)] = 0;
  const ZXing::ImageView view(pixels.data(), side, side, ZXing::ImageFormat::Lum);
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode).setTryRotate(false).setIsPure(true);
  const ZXing::Result result = ZXing::ReadBarcode(view, hints);
  TRead read;
  if (!result.isValid()) return read;
  read.Found = true;
  read.Text = result.text();
  read.HasEci = result.hasECI();
  read.Identifier = result.symbologyIdentifier();
  return read;
}

std::string Gs1Text(std::string data) {
  std::replace(data.begin(), data.end(), static_cast<char>(kFnc1Data), '\x1D');
  return data;
}

TQrSymbol Encoded(std::string_view data, const TQrOptions& options) {
  TQrSymbol s;
  EXPECT_TRUE(EncodeQrSymbol(data, options, s)) << data;
  return s;
}

std::string Repeat(std::string_view unit, std::size_t length) {
  std::string s;
  while (s.size() < length) s += unit;
  s.resize(length);
  return s;
}

TEST(Qr, EveryLevelAndModeReadsBack) {
  const std::vector<std::string> entries = {
      "1",
      "01234567",
      "HELLO WORLD",
      "Hello, world!",
      "https://example.com/path?q=1&r=2",
      "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln",  // Latin-1 as UTF-8
      "\xE2\x82\xAC 12,50 \xE2\x80\x93 \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
      "\xF0\x9F\x98\x80 emoji",
      "ctl\x01\x02\x1F\x7F tab\there",
      "12345678901234567890ABCDEFGHIJabcdefghij12345678901234567890",
      Repeat("0123456789", 400),    // version 10-26 count fields
      Repeat("A1B2C3-./:", 1500),   // past version 26
      Repeat("any bytes ~{}|", 1200),
  };
  for (const std::string& e : entries)
    for (TQrLevel level : {TQrLevel::L, TQrLevel::M, TQrLevel::Q, TQrLevel::H}) {
      SCOPED_TRACE(e.substr(0, 40) + " level " + QrLevelLetter(level));
      TQrSymbol s;
      if (!EncodeQrSymbol(e, {.Level = level}, s)) {
        EXPECT_GT(e.size(), 1000u) << "only the long entries may not fit at H";
        continue;
      }
      EXPECT_EQ(s.Matrix.Rows, 17 + 4 * s.Version);
      const TRead read = ReadMatrix(s.Matrix);
      ASSERT_TRUE(read.Found) << "version " << s.Version << " mask " << s.Mask;
      EXPECT_EQ(read.Text, e);
      EXPECT_EQ(read.HasEci, QrNeedsEci(e));
    }
}

TEST(Qr, EveryVersionAndMaskReadsBack) {
  // MinVersion walks through all 40 versions, each level in turn, each
  // mask forced once per version and once chosen by the penalty.
  for (int v = 1; v <= kQrMaxVersion; ++v) {
    const std::string e = "v" + std::to_string(v) + " " + Repeat("x7", static_cast<std::size_t>(v));
    for (int mask = -1; mask < 8; ++mask) {
      const TQrSymbol s = Encoded(e, {.Level = TQrLevel(v % 4), .MinVersion = v, .Mask = mask});
      ASSERT_EQ(s.Version, v);
      if (mask >= 0) {
        ASSERT_EQ(s.Mask, mask);
      }
      const TRead read = ReadMatrix(s.Matrix);
      ASSERT_TRUE(read.Found) << "version " << v << " mask " << s.Mask;
      EXPECT_EQ(read.Text, e);
    }
  }
}

TEST(Qr, WithoutEciTheUtf8BytesStand) {
  const std::string e = "SPD*1.0*ACC:CZ5855000000001265098001*AM:480.50*MSG:Pr\xC3\xA1" "ce";
  const TQrSymbol s = Encoded(e, {.Eci = false});
  const TRead read = ReadMatrix(s.Matrix);
  ASSERT_TRUE(read.Found);
  EXPECT_FALSE(read.HasEci);
  EXPECT_EQ(read.Text, e);  // ZXing-C++ takes bytes without an ECI for UTF-8 where they are
}

TEST(Qr, Gs1ReadsWithItsIdentifierAndSeparators) {
  for (std::string_view entry : {"(01)09501101530003(10)AB-123(17)251231",
                                 "(01)09501101530003(21)12%34(30)12", "(400)%%%%(91)A%B",
                                 "(00)006141411234567890(400)PO-%%-1(8200)https://example.com/x"}) {
    SCOPED_TRACE(entry);
    TGs1Data gs1;
    ParseGs1(entry, gs1, SIZE_MAX);
    ASSERT_TRUE(gs1.Ok) << gs1.Message;
    const TQrSymbol s = Encoded(gs1.Data, {.Gs1 = true});
    const TRead read = ReadMatrix(s.Matrix);
    ASSERT_TRUE(read.Found);
    EXPECT_EQ(read.Identifier, "]Q3");
    EXPECT_EQ(read.Text, Gs1Text(gs1.Data));
  }
}

TEST(Qr, CapacitiesAtVersion40) {
  // The published capacities of version 40: numeric, alphanumeric, bytes.
  struct {
    TQrLevel Level;
    int Digits, Alpha, Bytes;
  } constexpr kCases[] = {{TQrLevel::L, 7089, 4296, 2953},
                          {TQrLevel::M, 5596, 3391, 2331},
                          {TQrLevel::Q, 3993, 2420, 1663},
                          {TQrLevel::H, 3057, 1852, 1273}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(QrLevelLetter(c.Level));
    for (auto [unit, count] : {std::pair<std::string_view, int>{"7", c.Digits},
                               {"Z", c.Alpha},
                               {"z", c.Bytes}}) {
      const std::string fits = Repeat(unit, static_cast<std::size_t>(count));
      EXPECT_EQ(QrMaxCharacters(fits, c.Level, false), count);
      TQrSymbol s;
      ASSERT_TRUE(EncodeQrSymbol(fits, {.Level = c.Level}, s));
      EXPECT_EQ(s.Version, 40);
      EXPECT_FALSE(EncodeQrSymbol(fits + std::string(unit), {.Level = c.Level}, s));
    }
  }
  // The smallest: version 1 holds 41, 25 and 17 at L.
  TQrSymbol s;
  for (auto [unit, count] : {std::pair<std::string_view, int>{"7", 41}, {"Z", 25}, {"z", 17}}) {
    ASSERT_TRUE(EncodeQrSymbol(Repeat(unit, static_cast<std::size_t>(count)),
                               {.Level = TQrLevel::L}, s));
    EXPECT_EQ(s.Version, 1);
    ASSERT_TRUE(EncodeQrSymbol(Repeat(unit, static_cast<std::size_t>(count + 1)),
                               {.Level = TQrLevel::L}, s));
    EXPECT_EQ(s.Version, 2);
  }
}

// ---- Segmentation against an exhaustive search --------------------------

constexpr int kCount[3][3] = {{10, 12, 14}, {9, 11, 13}, {8, 16, 16}};

// The bits of one segment of `chars` alphanumeric-or-other characters.
int SegmentBits(int mode, int chars, int group) {
  int body = 0;
  if (mode == 0) body = chars / 3 * 10 + (chars % 3 == 2 ? 7 : chars % 3 == 1 ? 4 : 0);
  if (mode == 1) body = chars / 2 * 11 + chars % 2 * 6;
  if (mode == 2) body = chars * 8;
  return 4 + kCount[mode][group] + body;
}

bool Takes(int mode, char c, bool gs1) {
  static constexpr std::string_view kAlpha = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
  if (mode == 0) return c >= '0' && c <= '9';
  if (mode == 1 && gs1 && c == '%') return false;  // see Sixths in qr.cpp
  if (mode == 1) return kAlpha.find(c) != std::string_view::npos || (gs1 && c == '\xFF');
  return true;
}

// Every assignment of a mode to each character; runs of one mode are one
// segment (two segments of one mode in a row are never shorter).
int ShortestByTrial(std::string_view data, int group, bool gs1) {
  const int n = static_cast<int>(data.size());
  int best = INT_MAX;
  std::vector<int> modes(static_cast<std::size_t>(n), 0);
  for (;;) {
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) ok = Takes(modes[static_cast<std::size_t>(i)], data[static_cast<std::size_t>(i)], gs1);
    if (ok) {
      int bits = gs1 ? 4 : 0;
      for (int i = 0; i < n;) {
        const int mode = modes[static_cast<std::size_t>(i)];
        int j = i, chars = 0;
        for (; j < n && modes[static_cast<std::size_t>(j)] == mode; ++j) ++chars;
        bits += SegmentBits(mode, chars, group);
        i = j;
      }
      best = std::min(best, bits);
    }
    int k = 0;
    while (k < n && ++modes[static_cast<std::size_t>(k)] == 3) modes[static_cast<std::size_t>(k++)] = 0;
    if (k == n) break;
  }
  return best;
}

TEST(Qr, SegmentationIsTheShortest) {
  std::vector<std::string> entries = {"1", "A", "a", "12A", "123456789012", "AB1234567890",
                                      "a1234567b", "ABCDEFabcdef", "1A1A1A1A1A1A", "12345abcde12",
                                      "HTTP://A.B/1", "0000ABCD0000"};
  std::mt19937 random(30);
  const std::string pool = "0123456789012345ABCDEFGH $%-.:abcxyz\x01";
  for (int i = 0; i < 60; ++i) {
    std::string e;
    const int length = std::uniform_int_distribution<int>(1, 12)(random);
    while (static_cast<int>(e.size()) < length)
      e += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    entries.push_back(e);
  }
  for (const std::string& e : entries)
    for (int group = 0; group < 3; ++group) {
      SCOPED_TRACE(e + " group " + std::to_string(group));
      int bits = 0;
      QrShortestSegments(e, group, false, false, bits);
      EXPECT_EQ(bits, ShortestByTrial(e, group, false));
    }
  for (std::string e : {"01\xFF" "10AB%1", "%%%%1234", "1\xFF" "2\xFF" "3\xFF" "ab%"}) {
    int bits = 0;
    QrShortestSegments(e, 1, true, false, bits);
    EXPECT_EQ(bits, ShortestByTrial(e, 1, true)) << e;
  }
}

// ---- zint ---------------------------------------------------------------

struct TZintQr {
  int Version = 0;
  int Bits = 0;  // its estimate of the bit stream for that version
};

// zint's choice for `data` (UTF-8, or GS1 in brackets) at `level`:
// "Selected version: 3-M (29x29)" and "Estimated Binary Length: 91 (...)".
std::optional<TZintQr> ZintQr(const std::string& data, TQrLevel level, bool gs1, bool eci) {
  const std::string escaped = Escaped(data);
  std::vector<std::string> args = {"-b",      "QRCODE",  "--verbose", "--dump", "--esc",
                                   "--secure=" + std::to_string(static_cast<int>(level) + 1),
                                   "-d",      escaped};
  // zint's levels: 1 L, 2 M, 3 Q, 4 H.
  if (gs1) args.insert(args.begin(), {"--gs1", "--gs1parens"});
  if (eci) args.insert(args.begin(), "--eci=26");
  const std::optional<std::string> out = RunZint(args);
  if (!out) return std::nullopt;
  static const std::regex version(R"(Selected version: (\d+)-)");
  static const std::regex length(R"(Estimated Binary Length: (\d+) \(version (\d+))");
  std::smatch m;
  if (!std::regex_search(*out, m, version)) return std::nullopt;
  TZintQr z;
  z.Version = std::stoi(m[1]);
  // zint estimates for several versions; the one of the chosen version's group.
  for (auto it = std::sregex_iterator(out->begin(), out->end(), length);
       it != std::sregex_iterator(); ++it)
    if (QrVersionGroup(std::stoi((*it)[2])) == QrVersionGroup(z.Version)) z.Bits = std::stoi((*it)[1]);
  return z;
}

// zint's matrix (--dump: a row of hexadecimal digits per row of modules).
std::optional<TMatrix> ZintMatrix(const std::string& data, TQrLevel level) {
  const std::optional<std::string> out =
      RunZint({"-b", "QRCODE", "--dump", "--esc", "--secure=" + std::to_string(static_cast<int>(level) + 1),
               "-d", Escaped(data)});
  if (!out) return std::nullopt;
  std::vector<std::string> rows;
  std::string row;
  for (char c : *out) {
    if (c == '\n') {
      if (!row.empty()) rows.push_back(row);
      row.clear();
    } else if (c != ' ') {
      row += c;
    }
  }
  if (rows.empty()) return std::nullopt;
  const int side = static_cast<int>(rows.size());
  TMatrix m(side, side);
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const char h = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c / 4)];
      const int nibble = h <= '9' ? h - '0' : h - 'A' + 10;
      m.Set(r, c, (nibble >> (3 - c % 4)) & 1);
    }
  return m;
}

// Entries of one mode each, whose segmentation leaves no choice: the same
// bit stream as zint's, so the same symbol module for module, the mask
// chosen by the same penalties (the function patterns, the format and
// version information, the placement and the masks all compared).
TEST(QrZint, OneModeEntriesGiveZintsModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed";
  const std::vector<std::string> entries = {"01234567", "HELLO WORLD", "Hello, world!",
                                            Repeat("31415926535", 300), Repeat("QR CODE-", 500),
                                            Repeat("bytes~", 180), Repeat("7", 3000)};
  for (const std::string& e : entries)
    for (TQrLevel level : {TQrLevel::L, TQrLevel::M, TQrLevel::Q, TQrLevel::H}) {
      SCOPED_TRACE(e.substr(0, 20) + " level " + QrLevelLetter(level));
      TQrSymbol ours;
      if (!EncodeQrSymbol(e, {.Level = level}, ours)) continue;
      const std::optional<TMatrix> theirs = ZintMatrix(e, level);
      ASSERT_TRUE(theirs.has_value());
      EXPECT_TRUE(ours.Matrix == *theirs) << "version " << ours.Version << " mask " << ours.Mask;
    }
}

// Seeded entries of each kind, 1 character up to the most version 40
// holds at M.
std::vector<std::string> Seeded(unsigned seed, const std::vector<std::string>& pools, int count,
                                int maxLength) {
  std::mt19937 random(seed);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    const int length =
        i == 0 ? 1 : i == 1 ? maxLength : std::uniform_int_distribution<int>(1, maxLength)(random);
    std::string e;
    while (static_cast<int>(e.size()) < length) {
      const std::string& pool =
          pools[std::uniform_int_distribution<std::size_t>(0, pools.size() - 1)(random)];
      const int run = std::uniform_int_distribution<int>(1, 9)(random);
      for (int k = 0; k < run; ++k) {
        // A pool holds whole UTF-8 characters separated by nothing: pick a
        // lead byte and take its continuation bytes with it.
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random);
        while (at > 0 && (static_cast<unsigned char>(pool[at]) & 0xC0) == 0x80) --at;
        std::size_t end = at + 1;
        while (end < pool.size() && (static_cast<unsigned char>(pool[end]) & 0xC0) == 0x80) ++end;
        e += pool.substr(at, end - at);
      }
    }
    out.push_back(e);
  }
  return out;
}

void ExpectNoLargerThanZint(const std::string& data, const std::string& zintData, TQrLevel level,
                            bool gs1) {
  SCOPED_TRACE(data.substr(0, 60) + " level " + QrLevelLetter(level));
  TQrSymbol s;
  const bool fits = EncodeQrSymbol(data, {.Level = level, .Gs1 = gs1}, s);
  const std::optional<TZintQr> z = ZintQr(zintData, level, gs1, !gs1 && QrNeedsEci(data));
  if (!z) {
    // zint refuses what does not fit; then so must we.
    EXPECT_FALSE(fits && s.Version < 40) << "zint gave no symbol";
    return;
  }
  ASSERT_TRUE(fits);
  std::printf("  v%-2d %5d bits vs zint v%-2d %5d  %zu bytes\n", s.Version, s.DataBits, z->Version,
              z->Bits, data.size());
  EXPECT_LE(s.Version, z->Version);
  if (s.Version == z->Version) {
    EXPECT_LE(s.DataBits, z->Bits);
  }
  const TRead read = ReadMatrix(s.Matrix);
  ASSERT_TRUE(read.Found);
  EXPECT_EQ(read.Text, gs1 ? Gs1Text(data) : data);
}

TEST(QrZint, NeverLargerThanZint) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed";
  const std::vector<std::vector<std::string>> kinds = {
      {"0123456789"},
      {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"},
      {"0123456789", "ABCDEFXYZ", "abcdefxyz", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA9"},
      {"Hello ", "\xE2\x82\xAC\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80", "42"},
      {"\x01\x02\x1B\x1F\x7F", "!\"#&'()<=>?@[]^_`{|}~", "09"},
  };
  unsigned seed = 1;
  for (const auto& pools : kinds)
    for (TQrLevel level : {TQrLevel::L, TQrLevel::M, TQrLevel::Q, TQrLevel::H}) {
      const int most = QrMaxCharacters(pools[0], level, false);
      for (const std::string& e : Seeded(seed++, pools, 6, pools.size() == 1 ? most : 700))
        ExpectNoLargerThanZint(e, e, level, false);
    }
  // GS1: the AIs of a typical label with data of each kind.
  for (std::string_view entry :
       {"(01)09501101530003", "(01)09501101530003(17)251231(10)ABC123",
        "(01)09501101530003(21)abc%def(240)X-1/2", "(8200)https://example.com/products/123456",
        "(00)006141411234567890(420)12345(91)ABCDEFGHIJ0123456789abcdefghij"}) {
    TGs1Data gs1;
    ParseGs1(entry, gs1, SIZE_MAX);
    ASSERT_TRUE(gs1.Ok) << entry;
    for (TQrLevel level : {TQrLevel::L, TQrLevel::M, TQrLevel::H})
      ExpectNoLargerThanZint(gs1.Data, std::string(entry), level, true);
  }
}

}  // namespace
