// Data Matrix: the symbol sizes, error correction and placement module for
// module against zint's; every symbol read back by ZXing-C++ as the entry;
// never a larger symbol nor more data codewords than zint at the same
// shape; the encodation's codeword count against an exhaustive search.
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "encoding/c128_sets.h"
#include "encoding/datamatrix.h"
#include "encoding/option_values.h"
#include "encoding/symbology.h"
#include "tests/zint_run.h"

namespace {

constexpr const char* kNoZint = "zint is not installed (scripts/install-deps --test)";

// ------------------------------------------------------------ reading back

struct TRead {
  bool Found = false;
  std::string Bytes;  // the content, GS (0x1D) for an FNC1 separator
  std::string Text;   // as text, UTF-8 (by the ECI)
  std::string Identifier;
  bool HasEci = false;
};

// The matrix at 4 pixels a module, 2 modules of quiet zone, for ZXing.
TRead Read(const TMatrix& m) {
  constexpr int kScale = 4, kQuiet = 2;
  const int w = (m.Columns + 2 * kQuiet) * kScale, h = (m.Rows + 2 * kQuiet) * kScale;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h), 255);
  for (int r = 0; r < m.Rows; ++r)
    for (int c = 0; c < m.Columns; ++c)
      if (m.At(r, c))
        for (int y = 0; y < kScale; ++y)
          for (int x = 0; x < kScale; ++x)
            pixels[static_cast<std::size_t>(((r + kQuiet) * kScale + y) * w +
                                            (c + kQuiet) * kScale + x)] = 0;
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::DataMatrix).setTryRotate(false);
  const ZXing::Result result =
      ZXing::ReadBarcode(ZXing::ImageView(pixels.data(), w, h, ZXing::ImageFormat::Lum), hints);
  TRead read;
  read.Found = result.isValid();
  read.Bytes.assign(result.bytes().begin(), result.bytes().end());
  read.Text = result.text();
  read.Identifier = result.symbologyIdentifier();
  read.HasEci = result.hasECI();
  return read;
}

TDmSymbol Encode(std::string_view entry, TDmRequest request = {}) {
  TDmSymbol symbol;
  EncodeDataMatrix(entry, request, symbol);
  return symbol;
}

std::string SizeText(const TDmSize* s) {
  return s ? std::to_string(s->Rows) + "x" + std::to_string(s->Columns) : "none";
}

// ----------------------------------------------------------------- zint

struct TZint {
  bool Ok = false;
  std::vector<std::uint8_t> Data, Pads;
  TMatrix Matrix;
};

std::vector<std::uint8_t> Numbers(const std::string& out, const char* label) {
  std::vector<std::uint8_t> v;
  std::smatch m;
  if (!std::regex_search(out, m, std::regex(std::string("\\n") + label + R"( \(\d+\): ([0-9 ]*))")))
    return v;
  std::istringstream in(m[1].str());
  for (int x; in >> x;) v.push_back(static_cast<std::uint8_t>(x));
  return v;
}

// zint's codewords and modules (--verbose --dump) for `args`.
TZint RunZintDm(std::vector<std::string> args) {
  args.insert(args.begin(), {"-b", "71", "--verbose", "--dump"});
  TZint z;
  const std::optional<std::string> out = RunZint(args);
  // "Error 522: Input too long for selected symbol size"
  if (!out || out->find("Error ") != std::string::npos) return z;
  z.Data = Numbers(*out, "Data");
  z.Pads = Numbers(*out, "Pads");
  // the dump closes the output: rows of hex pairs, the last digit alone
  static const std::regex dumpRow(R"(([0-9A-F]{2} )*[0-9A-F]{1,2})");
  std::vector<std::string> lines;
  std::istringstream in(*out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t first = lines.size();
  while (first > 0 && std::regex_match(lines[first - 1], dumpRow)) --first;
  std::vector<std::vector<bool>> rows;
  for (std::size_t l = first; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    std::vector<bool> bits;
    for (char c : line) {
      if (c == ' ') continue;
      const int v = c <= '9' ? c - '0' : c - 'A' + 10;
      for (int b = 3; b >= 0; --b) bits.push_back((v >> b & 1) != 0);
    }
    rows.push_back(bits);
  }
  if (rows.empty() || z.Data.empty()) return z;
  // the row's width: the solid bottom row is dark to its last module
  const auto& bottom = rows.back();
  int columns = 0;
  while (columns < static_cast<int>(bottom.size()) && bottom[static_cast<std::size_t>(columns)])
    ++columns;
  z.Matrix = TMatrix(static_cast<int>(rows.size()), columns);
  for (int r = 0; r < z.Matrix.Rows; ++r)
    for (int c = 0; c < columns; ++c)
      z.Matrix.Set(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  z.Ok = true;
  return z;
}

// ------------------------------------------------------- sizes and modules

// ISO/IEC 16022's worked example: "123456" in 10x10 is 142 164 186, its
// error correction 114 25 5 88 102.
TEST(DataMatrix, PublishedExample) {
  const TDmSymbol s = Encode("123456");
  ASSERT_TRUE(s.Ok) << s.Message;
  EXPECT_EQ(SizeText(s.Size), "10x10");
  EXPECT_EQ(s.Codewords, (std::vector<std::uint8_t>{142, 164, 186}));
  const std::uint8_t data[] = {142, 164, 186};
  EXPECT_EQ(DmReedSolomon(data, 5), (std::vector<std::uint8_t>{114, 25, 5, 88, 102}));
}

// Every size from zint's codewords: the same modules from our error
// correction, interleaving and placement.
TEST(DataMatrix, EverySizePlacedAsZint) {
  if (!HaveZint()) GTEST_SKIP() << kNoZint;
  // zint's numbers of the sizes: ours in their order
  for (int version = 1; version <= 48; ++version) {
    SCOPED_TRACE(version);
    const TDmSize& size = DmSizes()[static_cast<std::size_t>(version - 1)];
    // digits for about half the capacity, the rest padding
    std::string digits;
    for (int k = 0; k < size.DataCodewords; ++k) digits += static_cast<char>('0' + k * 7 % 10);
    const TZint z = RunZintDm({"--dmre", "--vers=" + std::to_string(version), "-d", digits});
    ASSERT_TRUE(z.Ok);
    ASSERT_EQ(SizeText(&size), std::to_string(z.Matrix.Rows) + "x" + std::to_string(z.Matrix.Columns));
    std::vector<std::uint8_t> codewords = z.Data;
    codewords.insert(codewords.end(), z.Pads.begin(), z.Pads.end());
    ASSERT_EQ(static_cast<int>(codewords.size()), size.DataCodewords);
    TMatrix ours;
    DmPlace(size, codewords, ours);
    EXPECT_EQ(ours, z.Matrix) << SizeText(&size);
  }
}

// ------------------------------------------------------------ reading back

struct TReadCase {
  std::string Entry;
  TDmRequest Request;
  std::string Text;  // what the reader gives
  const char* Identifier;  // nullptr: not checked
  bool Eci;
  const char* Size;  // the symbol chosen; nullptr: not checked
};

TEST(DataMatrix, ReadsBackAsEntry) {
  const std::vector<TReadCase> cases = {
      {"A", {}, "A", "]d1", false, "10x10"},
      {"123456", {}, "123456", "]d1", false, "10x10"},
      {"Hello World 123456", {}, "Hello World 123456", "]d1", false, nullptr},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "]d1",
       false, nullptr},
      {"abcdefghijklmnopqrstuvwxyz", {}, "abcdefghijklmnopqrstuvwxyz", "]d1", false, nullptr},
      {"*>\r123 ABC*>\rXYZ", {}, "*>\r123 ABC*>\rXYZ", "]d1", false, nullptr},
      {"A-B.C/D:E;F<G=H>I?J@K^L_M", {}, "A-B.C/D:E;F<G=H>I?J@K^L_M", "]d1", false, nullptr},
      {"\x01\x02\x7F\x1B[0m", {}, "\x01\x02\x7F\x1B[0m", "]d1", false, nullptr},
      {"Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln", {}, "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln", nullptr,
       true, nullptr},
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xD0\x9F\xD1\x80\xD0\xB8", {},
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xD0\x9F\xD1\x80\xD0\xB8", nullptr, true, nullptr},
      {"[)>\x1E" "05\x1D" "0101234567890128\x1E\x04", {},
       "[)>\x1E" "05\x1D" "0101234567890128\x1E\x04", "]d1", false, nullptr},
      {"[)>\x1E" "06\x1D" "12345\x1E\x04", {}, "[)>\x1E" "06\x1D" "12345\x1E\x04", "]d1", false,
       nullptr},
      {"(01)09501101530003(17)270101(10)AB-123", {.Gs1 = true},
       "0109501101530003172701011" "0AB-123", "]d2", false, nullptr},
      {"(10)ABC(21)12345(01)09501101530003", {.Gs1 = true},
       "10ABC\x1D" "211234" "5\x1D" "0109501101530003", "]d2", false, nullptr},
      {"Hello World 123456", {.Shape = TDmShape::dsRect}, "Hello World 123456", "]d1", false,
       nullptr},
      {"Hello World 123456", {.Shape = TDmShape::dsDmre}, "Hello World 123456", "]d1", false,
       nullptr},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", {.Shape = TDmShape::dsDmre},
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "]d1", false, nullptr},
      {"1", {.MinSize = FindDmSize(32, 32)}, "1", "]d1", false, "32x32"},
      {"1", {.MinSize = FindDmSize(8, 48)}, "1", nullptr, false, "8x48"},
  };
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.Entry);
    const TDmSymbol s = Encode(c.Entry, c.Request);
    ASSERT_TRUE(s.Ok) << s.Message;
    if (c.Size) {
      EXPECT_EQ(SizeText(s.Size), c.Size);
    }
    const TRead read = Read(s.Matrix);
    ASSERT_TRUE(read.Found);
    EXPECT_EQ(read.Bytes, c.Text);
    if (c.Eci) {
      EXPECT_EQ(read.Text, c.Entry);
    }
    if (c.Identifier) {
      EXPECT_EQ(read.Identifier, c.Identifier);
    }
    EXPECT_EQ(read.HasEci, c.Eci);
  }
}

// The size option offers every size, in the table's order, after "auto";
// the rows read the shape and size options.
TEST(DataMatrix, RowsTakeShapeAndSize) {
  std::string sizes = "auto";
  for (const TDmSize& s : DmSizes()) sizes += " " + SizeText(&s);
  EXPECT_EQ(kValuedOptions[voDmSize].Values, sizes);
  struct TCase {
    TSymbology Symbology;
    const char* Shape;
    const char* Size;
    const char* Entry;
    int Rows, Columns;  // 0: refused
  } cases[] = {
      // 14 codewords (as zint counts them), over the 12 of 16x16
      {TSymbology::DataMatrix, nullptr, nullptr, "Hello World 123456", 18, 18},
      {TSymbology::DataMatrix, "rect", nullptr, "Hello World 123456", 12, 26},
      {TSymbology::DataMatrix, nullptr, "16x48", "1", 16, 48},
      {TSymbology::DataMatrix, "dmre", "8x48", "1", 8, 48},
      {TSymbology::DataMatrix, "square", "8x18", "1", 0, 0},
      // FNC1 and 8 digit pairs: 9 codewords, over the 8 of 14x14
      {TSymbology::Gs1DataMatrix, nullptr, nullptr, "(01)09501101530003", 16, 16},
      {TSymbology::Gs1DataMatrix, nullptr, nullptr, "(01)0950110153000\xC3\xBC", 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Entry);
    TSymbologyOptions options{.Symbology = c.Symbology};
    if (c.Shape) {
      ASSERT_TRUE(SetValue(options.Values, voShape, c.Shape));
    }
    if (c.Size) {
      ASSERT_TRUE(SetValue(options.Values, voDmSize, c.Size));
    }
    const TEncodeOutcome out = Encode(c.Entry, options);
    EXPECT_EQ(out.Kind, c.Rows ? eoBarcode : eoMessage) << out.MessageText;
    EXPECT_EQ(out.MatrixRows, c.Rows);
    EXPECT_EQ(out.MatrixColumns, c.Columns);
  }
}

// ------------------------------------------------------------ refusals

TEST(DataMatrix, RefusesWhatNoSizeHolds) {
  struct TCase {
    std::string Entry;
    TDmRequest Request;
    const char* Message;  // empty: a symbol of Size
    const char* Size;
  } cases[] = {
      {std::string(3116, '7'), {}, "", "144x144"},
      {std::string(3117, '7'), {},
       "Zu lang f\xFCr Data Matrix: 144\xD7" "144 fasst h\xF6" "chstens 1558 Codew\xF6rter, diese "
       "Eingabe braucht 1559 (h\xF6" "chstens 3116 Ziffern, 2335 Gro\xDF" "buchstaben oder 1556 "
       "Bytes)", ""},
      {std::string(2335, 'Q'), {}, "", "144x144"},
      {std::string(2336, 'Q'), {}, "Zu lang f\xFCr Data Matrix: 144\xD7" "144 fasst h\xF6" "chstens "
       "1558 Codew\xF6rter, diese Eingabe braucht 1559 (h\xF6" "chstens 3116 Ziffern, 2335 Gro\xDF"
       "buchstaben oder 1556 Bytes)", ""},
      {std::string(1 << 20, '7'), {}, "Zu lang f\xFCr Data Matrix: 144\xD7" "144 fasst h\xF6" "chstens "
       "1558 Codew\xF6rter, diese Eingabe braucht mindestens 524288 (h\xF6" "chstens 3116 Ziffern, "
       "2335 Gro\xDF" "buchstaben oder 1556 Bytes)", ""},
      {std::string(98, '1'), {.Shape = TDmShape::dsRect}, "", "16x48"},
      {std::string(99, '1'), {.Shape = TDmShape::dsRect},
       "Zu lang f\xFCr Data Matrix: 16\xD7" "48 fasst h\xF6" "chstens 49 Codew\xF6rter, diese Eingabe "
       "braucht 50", ""},
      {std::string(237, '1'), {.Shape = TDmShape::dsDmre},
       "Zu lang f\xFCr Data Matrix: 26\xD7" "64 fasst h\xF6" "chstens 118 Codew\xF6rter, diese "
       "Eingabe braucht 119", ""},
      {"1", {.Shape = TDmShape::dsSquare, .MinSize = FindDmSize(8, 18)},
       "Die Gr\xF6\xDF" "e 8\xD7" "18 ist nicht quadratisch", ""},
      {"(01)09501101530004", {.Gs1 = true}, "AI (01): Pr\xFC" "fziffer falsch, richtig ist 3", ""},
      {"(99)" + std::string(91, 'A'), {.Gs1 = true}, "AI (99) erlaubt maximal 90 Stellen", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Entry.substr(0, 40));
    const TDmSymbol s = Encode(c.Entry, c.Request);
    EXPECT_EQ(s.Message, c.Message);
    EXPECT_EQ(s.Ok, *c.Message == '\0');
    if (s.Ok) {
      EXPECT_EQ(SizeText(s.Size), c.Size);
      EXPECT_EQ(Read(s.Matrix).Bytes, c.Entry);
    }
  }
}

// Bytes above 127 in Base256: the segment to the symbol's end has a
// length field of one codeword.
TEST(DataMatrix, MostBytes) {
  TDmSymbol s;
  EncodeDataMatrixData(std::string(1556, '\xFF'), {}, s);
  ASSERT_TRUE(s.Ok) << s.Message;
  EXPECT_EQ(SizeText(s.Size), "144x144");
  EXPECT_EQ(Read(s.Matrix).Bytes, std::string(1556, '\xFF'));
  EncodeDataMatrixData(std::string(1557, '\xFF'), {}, s);
  EXPECT_FALSE(s.Ok);
  EncodeDataMatrixData(std::string(300, '\xFF'), {}, s);  // a length field of two codewords
  ASSERT_TRUE(s.Ok);
  EXPECT_EQ(Read(s.Matrix).Bytes, std::string(300, '\xFF'));
}

// ------------------------------------------------- against zint, seeded

std::string Utf8(char32_t u) {
  std::string s;
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | u >> 6);
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | u >> 12);
    s += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
  return s;
}

struct TKind {
  const char* Name;
  std::vector<std::string> Pools;  // runs from one pool after another, in characters
  int MaxLength;                   // characters
};

// Seeded entries of a kind: lengths spread from 1 to the most, runs of 1
// to 12 characters from one pool.
std::vector<std::string> Entries(const TKind& kind, unsigned seed, int count) {
  std::mt19937 random(seed);
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    const int length =
        i == 0 ? 1
        : i == 1 ? kind.MaxLength
                 : std::uniform_int_distribution<int>(1, i % 3 == 0 ? kind.MaxLength : 60)(random);
    std::string e;
    int chars = 0;
    while (chars < length) {
      const std::string& pool = kind.Pools[std::uniform_int_distribution<std::size_t>(
          0, kind.Pools.size() - 1)(random)];
      // a pool's characters, each whole (UTF-8 sequences kept together)
      std::vector<std::string> items;
      for (std::size_t k = 0; k < pool.size();) {
        std::size_t len = 1;
        while (k + len < pool.size() && (static_cast<unsigned char>(pool[k + len]) & 0xC0) == 0x80)
          ++len;
        items.push_back(pool.substr(k, len));
        k += len;
      }
      const int run = std::uniform_int_distribution<int>(1, 12)(random);
      for (int k = 0; k < run && chars < length; ++k, ++chars)
        e += items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
    }
    entries.push_back(e);
  }
  return entries;
}

struct TShapeCase {
  TDmShape Shape;
  const char* ZintFlag;  // zint's choice of sizes that matches ours
};

// At the shape: zint's symbol is no smaller, and where it is the same its
// data codewords are no fewer; the size below ours is too small for zint.
void ExpectNoLargerThanZint(const std::string& entry, bool gs1, TDmShape shape) {
  SCOPED_TRACE(entry.substr(0, 60) + " (" + std::to_string(entry.size()) + " bytes)");
  const TDmSymbol ours = Encode(entry, {.Shape = shape, .Gs1 = gs1});
  std::vector<std::string> args;
  if (gs1) args.insert(args.end(), {"--gs1", "--gs1parens"});
  const bool ascii = std::all_of(entry.begin(), entry.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 128; });
  if (!ascii) args.push_back("--eci=26");
  args.insert(args.end(), {"--esc", "-d", Escaped(entry)});
  std::vector<const TDmSize*> shapeSizes;
  for (const TDmSize& s : DmSizes())
    if (s.Kind == shape || (shape == TDmShape::dsDmre && s.Kind == TDmShape::dsRect))
      shapeSizes.push_back(&s);
  std::sort(shapeSizes.begin(), shapeSizes.end(),
            [](const TDmSize* a, const TDmSize* b) { return a->DataCodewords < b->DataCodewords; });
  const auto zintAt = [&](const TDmSize& s) {
    const int version = static_cast<int>(&s - DmSizes().data()) + 1;
    std::vector<std::string> a = {"--dmre", "--vers=" + std::to_string(version)};
    a.insert(a.end(), args.begin(), args.end());
    return RunZintDm(a);
  };
  if (!ours.Ok) {
    // then zint cannot either, at the largest size of the shape
    EXPECT_FALSE(zintAt(*shapeSizes.back()).Ok) << ours.Message;
    return;
  }
  const TZint same = zintAt(*ours.Size);
  if (same.Ok) {
    EXPECT_LE(ours.DataLength, static_cast<int>(same.Data.size()));
    std::printf("  %-8s %4d vs zint %4zu  %s\n", SizeText(ours.Size).c_str(), ours.DataLength,
                same.Data.size(), Escaped(entry.substr(0, 40)).c_str());
  }
  // the next size of the shape with fewer codewords holds zint's symbol neither
  const TDmSize* smaller = nullptr;
  for (const TDmSize* s : shapeSizes)
    if (s->DataCodewords < ours.Size->DataCodewords) smaller = s;
  if (smaller) {
    EXPECT_FALSE(zintAt(*smaller).Ok) << "zint fits " << SizeText(smaller);
  }
}

TEST(DataMatrix, NeverLargerThanZint) {
  if (!HaveZint()) GTEST_SKIP() << kNoZint;
  std::string latin1, beyond, binary;
  for (char32_t u = 0xA0; u <= 0xFF; ++u) latin1 += Utf8(u);
  for (char32_t u : {U'\u0100', U'\u0416', U'\u03A9', U'\u20AC', U'\u65E5', U'\u672C', U'\u2603'})
    beyond += Utf8(u);
  for (int b = 1; b < 128; b += 3) binary += static_cast<char>(b);
  const std::string digits = "0123456789", upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    lower = "abcdefghijklmnopqrstuvwxyz", punct = " !\"#$%&'()*+,-./:;<=>?@[\\]^_",
                    x12 = "\r*> 0123456789ABCXYZ";
  const TKind kinds[] = {
      {"numeric", {digits}, 3116},
      {"alphanumeric", {upper + digits + " ", digits, upper, x12}, 2335},
      {"text", {lower + " ", lower, digits, punct, upper}, 2000},
      {"edifact", {upper + digits + punct, "ABC@^[]:", digits}, 2000},
      {"latin-1", {latin1, lower, upper + " ", digits}, 700},
      {"beyond latin-1", {beyond, lower, digits}, 500},
      {"binary", {binary, "\x01\x02\x03\x1F\x7F", digits, lower}, 1555},
  };
  unsigned seed = 20270103;
  for (const TKind& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    std::printf("%s\n", kind.Name);
    for (const std::string& entry : Entries(kind, seed++, 18)) {
      ExpectNoLargerThanZint(entry, false, TDmShape::dsSquare);
      if (entry.size() < 200) {
        ExpectNoLargerThanZint(entry, false, TDmShape::dsRect);
        ExpectNoLargerThanZint(entry, false, TDmShape::dsDmre);
      }
    }
  }
  const char* gs1[] = {
      "(01)09501101530003(17)270101(10)AB-123",
      "(01)09501101530003(21)12345678901234567890(10)1234567890ABCDEFGHIJ",
      "(00)106141412345678908",
      "(01)04012345678901(17)281231(10)CHARGE42(21)SN0000000001",
      "(8006)095011015300030102(10)abc(21)xyz",
      "(90)ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789(91)abcdefghijklmnopqrstuvwxyz",
      "(10)1(21)2(240)3(250)4(251)5(400)6(401)7(403)8",
  };
  std::printf("gs1\n");
  for (const char* entry : gs1)
    for (TDmShape shape : {TDmShape::dsSquare, TDmShape::dsRect, TDmShape::dsDmre})
      ExpectNoLargerThanZint(entry, true, shape);
}

// ------------------------------------------------------- exhaustive search

// Whether some codeword stream of `capacity` codewords, ended as readers
// take it, holds `units` (bytes, 256 for FNC1): every choice of encodation
// at every character tried, remembering the states that failed.
class TExhaustive {
 public:
  TExhaustive(std::vector<int> units, int capacity) : U(std::move(units)), C(capacity) {}
  bool Fits() { return Ascii(0, 0); }

 private:
  enum { mAscii, mC40, mText, mX12, mEdifact, mBase256 };
  static bool Digit(int u) { return u >= '0' && u <= '9'; }
  int At(int i) const { return U[static_cast<std::size_t>(i)]; }

  static std::vector<int> Values(int u, int mode) {
    if (mode == mX12) {
      if (u == '\r') return {0};
      if (u == '*') return {1};
      if (u == '>') return {2};
      if (u == ' ') return {3};
      if (Digit(u)) return {u - '0' + 4};
      if (u >= 'A' && u <= 'Z') return {u - 'A' + 14};
      return {};
    }
    if (u == 256) return {1, 27};
    std::vector<int> v;
    if (u >= 128) {
      v = {1, 30};
      u -= 128;
    }
    const std::string basic = mode == mC40 ? " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           : " 0123456789abcdefghijklmnopqrstuvwxyz";
    const std::string shift2 = "!\"#$%&'()*+,-./:;<=>?@[\\]^_";
    const std::string shift3 = mode == mC40 ? "`abcdefghijklmnopqrstuvwxyz{|}~\x7F"
                                            : "`ABCDEFGHIJKLMNOPQRSTUVWXYZ{|}~\x7F";
    if (u < 32) {
      v.insert(v.end(), {0, u});
    } else if (const auto b = basic.find(static_cast<char>(u)); b != std::string::npos) {
      v.push_back(static_cast<int>(b) + 3);
    } else if (const auto s2 = shift2.find(static_cast<char>(u)); s2 != std::string::npos) {
      v.insert(v.end(), {1, static_cast<int>(s2)});
    } else {
      v.insert(v.end(), {2, static_cast<int>(shift3.find(static_cast<char>(u)))});
    }
    return v;
  }
  static int AsciiLength(int u) { return u >= 128 && u != 256 ? 2 : 1; }

  bool Seen(int i, int mode, int k, int extra) {
    return !Failed.insert({i, mode, k, extra}).second;
  }

  // In ASCII at unit i with k codewords written.
  bool Ascii(int i, int k) {
    if (k > C) return false;
    const int n = static_cast<int>(U.size());
    if (i == n) return true;  // pads fill the rest
    if (Seen(i, mAscii, k, 0)) return false;
    if (i + 1 < n && Digit(At(i)) && Digit(At(i + 1)) && Ascii(i + 2, k + 1)) return true;
    if (Ascii(i + 1, k + AsciiLength(At(i)))) return true;
    for (int mode : {mC40, mText, mX12})
      if (Triplet(i, mode, k + 1, {})) return true;
    if (Edifact(i, k + 1, 0)) return true;
    return Base256(i, i, k + 1);
  }
  // In C40, Text or X12: `pending` values not yet in a codeword pair.
  bool Triplet(int i, int mode, int k, std::vector<int> pending) {
    if (k > C) return false;
    const int n = static_cast<int>(U.size());
    const int packed = pending.empty() ? 0 : pending.size() == 1 ? 100 + pending[0]
                                                                 : 10000 + 100 * pending[0] + pending[1];
    if (Seen(i, mode, k, packed)) return false;
    if (i == n) {
      if (pending.empty()) return k <= C;
      // two values and a shift 1 pad
      return mode != mX12 && pending.size() == 2 && k + 2 <= C;
    }
    if (pending.empty()) {
      if (Ascii(i, k + 1)) return true;  // unlatch
      // the last codeword of the symbol, a character in ASCII without unlatch
      if (i == n - 1 && At(i) < 128 && k + 1 == C) return true;
    }
    const std::vector<int> v = Values(At(i), mode);
    if (v.empty()) return false;
    std::vector<int> next = pending;
    next.insert(next.end(), v.begin(), v.end());
    int written = k;
    while (next.size() >= 3) {
      next.erase(next.begin(), next.begin() + 3);
      written += 2;
    }
    return Triplet(i + 1, mode, written, next);
  }
  // In EDIFACT: `pending` values of a quadruple that starts after k codewords.
  bool Edifact(int i, int k, int pending) {
    if (k > C) return false;
    const int n = static_cast<int>(U.size());
    if (Seen(i, mEdifact, k, pending)) return false;
    // a reader takes the last two codewords or fewer as ASCII
    if (pending == 0 && C - k <= 2) return Ascii(i, k);
    // the unlatch closes the quadruple: 6 bits a value, filled to a byte
    const int closed = k + ((pending + 1) * 6 + 7) / 8;
    if (i == n) return closed <= C;
    if (Ascii(i, closed)) return true;
    if (At(i) < 32 || At(i) > 94) return false;
    return pending == 3 ? Edifact(i + 1, k + 3, 0) : Edifact(i + 1, k, pending + 1);
  }
  // In Base256 since unit `start`, the latch counted in k.
  bool Base256(int start, int i, int k) {
    const int n = static_cast<int>(U.size());
    const int length = i - start;
    const int field = length < 250 ? 1 : 2;
    if (k + length > C) return false;
    if (i == n) return k + field + length <= C || k + 1 + length == C;
    if (Seen(i, mBase256, k, start)) return false;
    if (Ascii(i, k + field + length)) return true;
    return At(i) != 256 && Base256(start, i + 1, k);
  }

  std::vector<int> U;
  int C;
  std::set<std::tuple<int, int, int, int>> Failed;
};

TEST(DataMatrix, EncodationExhaustivelyMinimal) {
  std::mt19937 random(20270104);
  const std::string pools[] = {"0123456789", "ABCXYZ ", "abcxyz", "\r*>", "!@^_[", "\x01\x1F\x7F",
                               "\xE9\xFC", "\x1D"};
  for (int t = 0; t < 1500; ++t) {
    const bool gs1 = t % 5 == 0;
    std::string data;
    const int length = std::uniform_int_distribution<int>(1, 12)(random);
    while (static_cast<int>(data.size()) < length) {
      const std::string& pool = pools[std::uniform_int_distribution<std::size_t>(0, 7)(random)];
      const int run = std::uniform_int_distribution<int>(1, 6)(random);
      for (int k = 0; k < run && static_cast<int>(data.size()) < length; ++k) {
        const char c = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
        data += c == '\x1D' && gs1 ? static_cast<char>(kFnc1Data) : c;
      }
    }
    // GS1 data starts with an AI (a reader takes FNC1 in second place for
    // another symbology identifier)
    if (gs1 && data[0] == static_cast<char>(kFnc1Data)) data[0] = '1';
    SCOPED_TRACE(Escaped(data));
    std::vector<int> units;
    for (char c : data) {
      const auto b = static_cast<unsigned char>(c);
      units.push_back(gs1 && b == kFnc1Data ? 256 : b);
    }
    int least = 1;
    while (!TExhaustive(units, least).Fits()) ++least;
    // more room never hurts
    for (int more = least + 1; more < least + 4; ++more) EXPECT_TRUE(TExhaustive(units, more).Fits());
    const TDmRequest request = {.Gs1 = gs1};
    EXPECT_EQ(DmMinimalCodewords(data, request), least + (gs1 ? 1 : 0));
    // and the symbol reads back
    TDmSymbol s;
    EncodeDataMatrixData(data, request, s);
    ASSERT_TRUE(s.Ok);
    std::string expected = data;
    if (gs1) std::replace(expected.begin(), expected.end(), static_cast<char>(kFnc1Data), '\x1D');
    EXPECT_EQ(Read(s.Matrix).Bytes, expected);
  }
}

}  // namespace
