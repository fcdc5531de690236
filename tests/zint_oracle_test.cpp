// Our symbols against an independent encoder, Debian's zint: our Code 128
// symbols are never longer than its symbol characters (start, data, check,
// stop, which it reports with --verbose); and the bars and spaces that our
// strings draw in our fonts, read from the glyph outlines, are the ones of
// its module dump (--dump), element for element.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <ZXing/ReadBarcode.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/addon.h"
#include "encoding/c39ext.h"
#include "encoding/codabar.h"
#include "encoding/isbn.h"
#include "encoding/symbology.h"
#include "encoding/upce.h"
#include "fonts/faces.h"
#include "tests/zint_run.h"

namespace {

// zint's symbol characters for the data: the count it prints after its
// codewords, "Codewords: 104 33 34 35 1 106 (6)".
int ZintLength(const std::vector<std::string>& args) {
  const std::optional<std::string> out = RunZint(args);
  if (!out) return -1;
  std::smatch m;
  static const std::regex codewords(R"(Codewords:[ 0-9]*\((\d+)\))");
  if (!std::regex_search(*out, m, codewords)) return -1;
  return std::stoi(m[1]);
}

void ExpectNoLonger(TSymbology symbology, const std::string& entry,
                    const std::vector<std::string>& zintArgs) {
  SCOPED_TRACE(entry);
  const TEncodeOutcome ours = Encode(entry, {.Symbology = symbology});
  ASSERT_EQ(ours.Kind, eoBarcode) << ours.MessageText;
  const int theirs = ZintLength(zintArgs);
  ASSERT_GT(theirs, 0) << "zint gave no codewords";
  EXPECT_LE(static_cast<int>(ours.BarText.size()), theirs);
  std::printf("  %3zu vs zint %3d  %s\n", ours.BarText.size(), theirs, Escaped(entry).c_str());
}

// Seeded entries of 1 to 48 characters: runs of 1 to 7 characters, each run
// from one pool.
void AppendMixtures(std::vector<std::string>& entries, unsigned seed, int count,
                    const std::vector<std::string>& pools) {
  std::mt19937 random(seed);
  for (int i = 0; i < count; ++i) {
    std::string e;
    const int length = std::uniform_int_distribution<int>(1, 48)(random);
    while (static_cast<int>(e.size()) < length) {
      const std::string& pool = pools[static_cast<std::size_t>(
          std::uniform_int_distribution<int>(0, static_cast<int>(pools.size()) - 1)(random))];
      const int run = std::uniform_int_distribution<int>(1, 7)(random);
      for (int k = 0; k < run && static_cast<int>(e.size()) < length; ++k)
        e += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    }
    entries.push_back(e);
  }
}

TEST(ZintOracle, Gs1ElementStringsNoLonger) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  const char* entries[] = {
      "(01)09501101530003(17)140704(10)AB-123",
      "(01)09520123456788(10)ABC123(21)12345",
      "(00)106141412345678908",
      "(10)AB-123(01)09501101530003",
      "(8005)000100(01)09501101530003",
      "(3103)000189(15)251231",
      "(410)9501101530003(20)01",
      "(253)4601234567893ABC(17)251231",
      "(10)1A2B3C4D5E6F7G8H9I",
      "(21)12345678901234567890",
      "(10)ABC1234567(21)99",
      "(400)1234ABCD5678(91)abc123456",
      "(02)09501101530003(37)12(10)12345A",
      "(10)1234567890123456789(21)12345678901234567890(30)1",
  };
  for (const char* entry : entries)
    ExpectNoLonger(TSymbology::Ean128, entry,
                   {"-b", "GS1_128", "--gs1parens", "--dump", "--verbose", "-d", entry});
}

TEST(ZintOracle, Code128NoLonger) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::vector<std::string> entries = {
      "abc",
      "12345678",
      "123456789A",
      "a123456b",
      "\x01\x02"
      "ab",
      "\x01"
      "a\x02",
      "Hello, World! 12345",
      "0000000000A0000000000",
      "A1B2C3D4E5",
      "\t\tabc\tdef",
  };
  // Seeded mixtures of digit runs, capitals, lower case and controls.
  AppendMixtures(entries, 20261223, 40,
                 {"0123456789", "ABCDEFXYZ", "abcxyz", "\x01\x09\x1F", " -./"});
  for (const std::string& entry : entries)
    ExpectNoLonger(TSymbology::Code128, entry,
                   {"-b", "CODE128", "--esc", "--dump", "--verbose", "-d", Escaped(entry)});
}

// ----------------------------------------------------------- module patterns

// Run lengths of a symbol, bar first, quiet zones dropped: in modules for
// zint, in font units for our glyphs.
using TRuns = std::vector<int>;

TRuns RunsOfBits(const std::vector<bool>& bits) {
  TRuns runs;
  std::size_t i = 0, end = bits.size();
  while (i < end && !bits[i]) ++i;
  while (end > i && !bits[end - 1]) --end;
  for (; i < end;) {
    std::size_t j = i;
    while (j < end && bits[j] == bits[i]) ++j;
    runs.push_back(static_cast<int>(j - i));
    i = j;
  }
  return runs;
}

// One row of --dump, hexadecimal digits of 4 modules each, as modules.
std::vector<bool> HexRow(std::string_view line) {
  std::vector<bool> bits;
  for (char c : line) {
    if (c == ' ') continue;
    const int v = std::stoi(std::string(1, c), nullptr, 16);
    for (int b = 3; b >= 0; --b) bits.push_back(((v >> b) & 1) != 0);
  }
  return bits;
}

// zint's modules for `args`: the hex row of --dump.
std::optional<TRuns> ZintRuns(std::vector<std::string> args) {
  args.insert(args.begin(), "--dump");
  const std::optional<std::string> out = RunZint(args);
  if (!out || out->empty() || out->find("Error") != std::string::npos) return std::nullopt;
  return RunsOfBits(HexRow(out->substr(0, out->find('\n'))));
}

// The bars that our string draws across one line just under the top of the
// bars (above the EAN digits), from the outlines in font units: each glyph's
// contours that cross the line, placed at the sum of the advances before it.
class TFontRuns {
 public:
  explicit TFontRuns(const TFontFile& face) {
    const std::string path = std::string(BARFONT_FONT_DIR) + "/" + std::string(face.File);
    if (FT_Init_FreeType(&Library) == 0) FT_New_Face(Library, path.c_str(), 0, &Face);
  }
  ~TFontRuns() {
    if (Face) FT_Done_Face(Face);
    if (Library) FT_Done_FreeType(Library);
  }
  bool Ok() const { return Face != nullptr; }

  // `middle`: across the middle of the symbol instead, below the top
  // bearer bar of ITF-14.
  TRuns Runs(std::string_view bar, bool middle = false) const {
    struct TBox {
      long X0, X1, Y0, Y1;
    };
    std::vector<TBox> boxes;  // every contour's bounding box, placed
    long pen = 0;
    for (char ch : bar) {
      const FT_UInt index = FT_Get_Char_Index(Face, static_cast<unsigned char>(ch));
      if (index == 0 || FT_Load_Glyph(Face, index, FT_LOAD_NO_SCALE) != 0) return {};
      const FT_Outline& o = Face->glyph->outline;
      short first = 0;
      for (short c = 0; c < o.n_contours; ++c) {
        TBox b{LONG_MAX, LONG_MIN, LONG_MAX, LONG_MIN};
        for (short p = first; p <= o.contours[c]; ++p) {
          b.X0 = std::min(b.X0, pen + o.points[p].x), b.X1 = std::max(b.X1, pen + o.points[p].x);
          b.Y0 = std::min(b.Y0, o.points[p].y), b.Y1 = std::max(b.Y1, o.points[p].y);
        }
        first = static_cast<short>(o.contours[c] + 1);
        boxes.push_back(b);
      }
      pen += Face->glyph->metrics.horiAdvance;
    }
    // the line: 1 unit under the top of the bars
    long line = LONG_MIN, bottom = LONG_MAX;
    for (const TBox& b : boxes) line = std::max(line, b.Y1 - 1), bottom = std::min(bottom, b.Y0);
    if (middle) line = (line + bottom) / 2;
    struct TSpan {
      long X0, X1;
    };
    std::vector<TSpan> spans;
    for (const TBox& b : boxes)
      if (b.Y0 <= line && b.Y1 > line) spans.push_back({b.X0, b.X1});
    std::sort(spans.begin(), spans.end(), [](TSpan a, TSpan b) { return a.X0 < b.X0; });
    TRuns runs;
    long x = spans.empty() ? 0 : spans.front().X0;
    for (const TSpan& s : spans) {
      if (!runs.empty() && s.X0 == x) {  // touching bars: one element
        runs.back() += static_cast<int>(s.X1 - s.X0);
      } else {
        if (!runs.empty()) runs.push_back(static_cast<int>(s.X0 - x));
        runs.push_back(static_cast<int>(s.X1 - s.X0));
      }
      x = s.X1;
    }
    return runs;
  }

 private:
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
};

const TFontFile& FileOf(std::string_view family) {
  for (const TBarcodeFace* face : kBarcodeFaces)
    if (face->Full.Family == family) return face->Full;
  ADD_FAILURE() << "no face " << family;
  return kBarcodeFaces[0]->Full;
}

// Font units to modules: EAN/UPC elements are whole modules of the
// narrowest. The two-width faces' elements are narrow (1) or wide (2) in
// both, whatever ratio each of us draws, and every `perCharacter`-th
// element after a character is its intercharacter gap, 0 here: its width
// is free within limits, and our start/stop glyphs widen it by design.
TRuns InModules(const TRuns& runs, int perCharacter) {
  if (runs.empty()) return runs;
  const int narrow = *std::min_element(runs.begin(), runs.end());
  TRuns modules;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const int r = runs[i];
    if (perCharacter == 0)
      modules.push_back(r % narrow == 0 ? r / narrow : -r);
    else if (static_cast<int>(i) % (perCharacter + 1) == perCharacter)
      modules.push_back(0);
    else
      modules.push_back(r > 3 * narrow / 2 ? 2 : 1);
  }
  return modules;
}

std::string Show(const TRuns& runs) {
  std::string s;
  for (int r : runs) s += (r >= 0 && r < 10) ? static_cast<char>('0' + r) : '?';
  return s;
}

// The same modules, or a refusal by both of us. `perCharacter`: the
// elements of a two-width symbology's character (kNoGaps for one without
// intercharacter gaps), 0 for the symbologies of whole modules.
constexpr int kNoGaps = 1 << 20;
void ExpectSameModules(const TEncodeOutcome& ours, const std::string& entry,
                       const std::vector<std::string>& zintArgs, int perCharacter = 0,
                       bool middle = false) {
  SCOPED_TRACE(entry);
  const std::optional<TRuns> theirs = ZintRuns(zintArgs);
  if (!theirs) {
    EXPECT_NE(ours.Kind, eoBarcode) << "zint refuses it";
    return;
  }
  ASSERT_EQ(ours.Kind, eoBarcode) << ours.MessageText;
  const TFontRuns font(FileOf(ours.FontName));
  ASSERT_TRUE(font.Ok()) << ours.FontName;
  const TRuns mine = InModules(font.Runs(ours.BarText, middle), perCharacter);
  EXPECT_EQ(Show(mine), Show(perCharacter == 0 ? *theirs : InModules(*theirs, perCharacter)));
}

std::string RandomDigits(std::mt19937& random, int n) {
  std::string digits;
  for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// UPC-E: number system 0 and 1, every check digit's parity, seeded.
TEST(ZintOracle, UpceModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20261225);
  std::vector<std::string> entries = {"0123456", "0425261", "1123456", "0000000", "1999999"};
  for (int i = 0; i < 30; ++i) entries.push_back(std::to_string(i % 2) + RandomDigits(random, 6));
  for (const std::string& e : entries)
    ExpectSameModules(Encode(e, {TSymbology::Upce}), e, {"-b", "37", "-d", e});
}

// UPC-A numbers that zero suppression writes as UPC-E: our 11-digit entry
// against zint's UPC-E of the 7 digits that the rules give, by hand here.
TEST(ZintOracle, UpcaSuppressedToUpceModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  const struct {
    const char* UpcA;
    const char* UpcE;
  } rows[] = {
      {"01200000345", "0123450"}, {"01210000345", "0123451"}, {"11220000345", "1123452"},
      {"01230000045", "0123453"}, {"01234000005", "0123454"}, {"01234500009", "0123459"},
      {"04210000526", "0425261"},
  };
  for (const auto& row : rows)
    ExpectSameModules(Encode(row.UpcA, {TSymbology::Upce}), row.UpcA, {"-b", "37", "-d", row.UpcE});
}

// The add-ons after EAN-13, UPC-A, UPC-E and ISBN: both lengths, seeded
// EAN-5 values for every parity, zint's gap set to our 9 modules.
TEST(ZintOracle, AddOnModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20261226);
  std::vector<std::string> addOns = {"00", "01", "02", "03", "12", "99", "51299", "52495"};
  for (int i = 0; i < 20; ++i) addOns.push_back(RandomDigits(random, i % 4 == 0 ? 2 : 5));
  for (const std::string& a : addOns) {
    const std::string ean = RandomDigits(random, 12);
    ExpectSameModules(Encode(ean + " " + a, {TSymbology::Ean}), ean + " " + a,
                      {"-b", "13", "--addongap=9", "-d", ean + "+" + a});
    const std::string upca = RandomDigits(random, 11);
    ExpectSameModules(Encode(upca + "+" + a, {TSymbology::Ean}), upca + "+" + a,
                      {"-b", "34", "--addongap=9", "-d", upca + "+" + a});
    const std::string upce = std::to_string(random() % 2) + RandomDigits(random, 6);
    ExpectSameModules(Encode(upce + "+" + a, {TSymbology::Upce}), upce + "+" + a,
                      {"-b", "37", "--addongap=9", "-d", upce + "+" + a});
  }
  ExpectSameModules(Encode("978-3-16-148410-0 51299", {TSymbology::Isbn}), "ISBN and price",
                    {"-b", "69", "--addongap=9", "-d", "9783161484100+51299"});
}

// Codabar: every character, start and stop in either case, seeded.
TEST(ZintOracle, CodabarModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20261227);
  const std::string data = "0123456789-$:/.+", ends = "ABCDabcd";
  std::vector<std::string> entries = {"A40156B", "C0123456789-$:/.+D", "d:/.+a", "AB"};
  for (int i = 0; i < 20; ++i) {
    std::string e(1, ends[random() % 8]);
    for (int k = 0, n = 1 + static_cast<int>(random() % 30); k < n; ++k) e += data[random() % 16];
    entries.push_back(e + ends[random() % 8]);
  }
  for (const std::string& e : entries) {
    std::string upper = e;  // zint takes the start and stop in capitals
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ExpectSameModules(Encode(e, {TSymbology::Codabar}), e, {"-b", "18", "-d", upper}, 7);
  }
}

// Code 39 with its mod 43 check character, and full ASCII with and without.
TEST(ZintOracle, Code39CheckAndFullAsciiModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20261228);
  const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  std::vector<std::string> entries = {"ABC-12", "0", "%", "CODE 39"};
  for (int i = 0; i < 15; ++i) {
    std::string e;
    for (int k = 0, n = 1 + static_cast<int>(random() % 18); k < n; ++k) e += set[random() % 43];
    entries.push_back(e);
  }
  for (const std::string& e : entries)
    ExpectSameModules(Encode(e, {.Symbology = TSymbology::Code39, .CheckDigit = true}), e,
                      {"-b", "8", "--vers=1", "-d", e}, 9);

  std::vector<std::string> ascii = {"Ab1$", "code 39", "-./:@`", "[\\]^_{|}~"};
  for (int i = 0; i < 15; ++i) {
    std::string e;
    for (int k = 0, n = 1 + static_cast<int>(random() % 18); k < n; ++k)
      e += static_cast<char>(random() % 128);
    ascii.push_back(e);
  }
  for (const std::string& e : ascii) {
    ExpectSameModules(Encode(e, {TSymbology::Code39Ext}), Escaped(e),
                      {"-b", "9", "--esc", "-d", Escaped(e)}, 9);
    ExpectSameModules(Encode(e, {.Symbology = TSymbology::Code39Ext, .CheckDigit = true}),
                      Escaped(e) + " mod 43", {"-b", "9", "--vers=1", "--esc", "-d", Escaped(e)},
                      9);
  }
}

// What ZXing-C++ reads from a Code 128 of modules `runs` (bar first),
// drawn 3 pixels a module, UTF-8; empty when nothing.
std::string ZxingReadsCode128(const TRuns& runs) {
  std::vector<bool> bits;
  for (std::size_t i = 0; i < runs.size(); ++i)
    bits.insert(bits.end(), static_cast<std::size_t>(runs[i]), i % 2 == 0);
  const int x = 3, margin = 20, width = (static_cast<int>(bits.size()) + 2 * margin) * x,
            height = 40;
  std::vector<unsigned char> image(static_cast<std::size_t>(width * height), 255);
  for (int y = 0; y < height; ++y)
    for (std::size_t i = 0; i < bits.size(); ++i)
      if (bits[i])
        for (int k = 0; k < x; ++k)
          image[static_cast<std::size_t>(y * width + (margin + static_cast<int>(i)) * x + k)] = 0;
  ZXing::DecodeHints hints;
  // ISO/IEC 15417's default interpretation; unset, ZXing guesses the
  // character set from the bytes, and a lone 0xB5 reads as Shift_JIS
  hints.setFormats(ZXing::BarcodeFormat::Code128).setCharacterSet("ISO-8859-1");
  const ZXing::Result result =
      ZXing::ReadBarcode({image.data(), width, height, ZXing::ImageFormat::Lum}, hints);
  return result.isValid() ? result.text() : std::string();
}

std::string ZxingReadsZint(const std::vector<std::string>& args) {
  std::vector<std::string> dumpArgs;
  for (const std::string& a : args)
    if (a != "--verbose" && a != "--dump") dumpArgs.push_back(a);
  const std::optional<TRuns> runs = ZintRuns(dumpArgs);
  return runs ? ZxingReadsCode128(*runs) : std::string();
}

// Ours, from the glyph outlines of the Code 128 face.
std::string ZxingReadsOurs(const TEncodeOutcome& ours) {
  const TFontRuns font(FileOf(ours.FontName));
  return ZxingReadsCode128(InModules(font.Runs(ours.BarText), 0));
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string utf8;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (b >> 6));
      utf8 += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return utf8;
}

// Latin-1 through FNC4: our symbols read back by ZXing-C++ and no longer
// than zint's, which takes the entry as ISO 8859-1. Zint 2.11 ends a latched upper half at a change
// of code set, where ISO/IEC 15417 and the decoders keep it until two more
// FNC4s: such a symbol of zint's reads as other data in ZXing-C++, and its
// length is no measure; it is counted and shown, not compared.
TEST(ZintOracle, Code128Latin1NoLonger) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::vector<std::string> entries = {"M\xFCller",
                                      "\xC4\xD6\xDC\xE4\xF6\xFC\xDF",
                                      "Gr\xF6\xDF"
                                      "e 12345678",
                                      "\xE9t\xE9 \xE0 Z\xFCrich",
                                      "\xA0\xFF\xAD",
                                      "1234\xB5"
                                      "5678"};
  AppendMixtures(entries, 20261229, 30,
                 {"0123456789", "ABCabc", "\xE4\xF6\xFC\xDF\xC9", "\x01\x1F", " -."});
  int misread = 0;
  for (const std::string& entry : entries) {
    // zint's escapes: \xNN is a byte, read as ISO 8859-1 in CODE128
    std::string escaped;
    for (char c : entry) {
      const auto b = static_cast<unsigned char>(c);
      if (b == '\\') {
        escaped += "\\\\";
      } else if (b < 32 || b >= 127) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", b);
        escaped += hex;
      } else {
        escaped += c;
      }
    }
    const std::vector<std::string> args = {"-b",     "20",        "--binary", "--esc",
                                           "--dump", "--verbose", "-d",       escaped};
    EXPECT_EQ(ZxingReadsOurs(Encode(entry, {.Symbology = TSymbology::Code128})),
              Latin1ToUtf8(entry))
        << escaped;
    if (ZxingReadsZint(args) != Latin1ToUtf8(entry)) {
      std::printf("  zint's symbol reads as other data: %s\n", escaped.c_str());
      ++misread;
      continue;
    }
    ExpectNoLonger(TSymbology::Code128, entry, args);
  }
  std::printf("  %d of %zu of zint's symbols read as other data\n", misread, entries.size());
  EXPECT_LT(misread, static_cast<int>(entries.size()) / 4) << "too few compared";
}

// ------------------------------------------------ the codes of the carriers

std::string RandomChars(std::mt19937& random, std::string_view set, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += set[random() % set.size()];
  return s;
}

TEncodeOutcome Ours(TSymbology symbology, std::string_view entry, bool checkDigit = false) {
  return Encode(entry, {.Symbology = symbology, .CheckDigit = checkDigit});
}

// Deutsche Post's Leitcode and Identcode: zint takes the digits without
// the check digit and appends it; ours with it typed are the same symbol.
TEST(ZintOracle, LeitcodeIdentcodeModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20270103);
  for (int i = 0; i < 20; ++i) {
    const std::string leit = RandomDigits(random, 13), ident = RandomDigits(random, 11);
    ExpectSameModules(Ours(TSymbology::Leitcode, leit), leit, {"-b", "21", "-d", leit}, kNoGaps);
    ExpectSameModules(Ours(TSymbology::Identcode, ident), ident, {"-b", "22", "-d", ident},
                      kNoGaps);
    const TEncodeOutcome typed =
        Ours(TSymbology::Leitcode, leit + Ours(TSymbology::Leitcode, leit).PlainLine.back());
    ExpectSameModules(typed, leit + " typed", {"-b", "21", "-d", leit}, kNoGaps);
  }
}

// PZN8, seeded, a check sum of 10 refused by both of us; and PZN7, which
// zint 2.11 does not make: its check digit is that of the PZN8 with a
// leading 0 (weights 2-7 on the six digits are weights 1-7 on the seven),
// which zint computes and reports, and its symbol zint's Code 39 of "-",
// the digits and that check digit.
TEST(ZintOracle, PznModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20270104);
  std::vector<std::string> entries = {"1234567", "0000010", "0000009"};
  for (int i = 0; i < 25; ++i) entries.push_back(RandomDigits(random, 7));
  for (const std::string& e : entries)
    ExpectSameModules(Ours(TSymbology::Pzn, e), e, {"-b", "52", "-d", e}, 9);
  static const std::regex check(R"(check digit (\d))");
  for (int i = 0; i < 10; ++i) {
    const std::string e = RandomDigits(random, 6);
    const std::optional<std::string> verbose = RunZint({"-b", "52", "--verbose", "--dump", "-d", "0" + e});
    std::smatch m;
    if (!verbose || !std::regex_search(*verbose, m, check)) {
      EXPECT_NE(Ours(TSymbology::Pzn, e).Kind, eoBarcode) << e << ": zint refuses it";
      continue;
    }
    ExpectSameModules(Ours(TSymbology::Pzn, e), e + " PZN7",
                      {"-b", "8", "-d", "-" + e + m[1].str()}, 9);
  }
}

// ITF-14: the bars between the bearers, read across the middle.
TEST(ZintOracle, Itf14Modules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20270105);
  std::vector<std::string> entries = {"1234567890123", "0000000000000", "9999999999999"};
  for (int i = 0; i < 20; ++i) entries.push_back(RandomDigits(random, 13));
  for (const std::string& e : entries)
    ExpectSameModules(Ours(TSymbology::Itf14, e), e, {"-b", "89", "-d", e}, kNoGaps, true);
}

// Code 93 and its full ASCII, with C and K; zint writes every entry in
// full ASCII, the 43 characters as themselves.
TEST(ZintOracle, Code93Modules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20270106);
  const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  std::vector<std::string> entries = {"TEST93", "CODE 93", "0", "$%+/"};
  for (int i = 0; i < 20; ++i)
    entries.push_back(RandomChars(random, set, 1 + static_cast<int>(random() % 40)));
  for (const std::string& e : entries)
    ExpectSameModules(Ours(TSymbology::Code93, e), e, {"-b", "25", "-d", e});
  std::vector<std::string> ascii = {"Ab1$", "code 93", "-./:@`", "[\\]^_{|}~", "\x7F\x01"};
  for (int i = 0; i < 20; ++i) {
    std::string e;
    for (int k = 0, n = 1 + static_cast<int>(random() % 40); k < n; ++k)
      e += static_cast<char>(random() % 128);
    ascii.push_back(e);
  }
  for (const std::string& e : ascii)
    ExpectSameModules(Ours(TSymbology::Code93Ext, e), Escaped(e),
                      {"-b", "25", "--esc", "-d", Escaped(e)});
}

// MSI Plessey with modulo 10 (zint's --vers=1), 10 + 10 (--vers=2), 11
// (--vers=3, IBM's weights 2-7, a 10 written as "10") and 11 + 10
// (--vers=4), seeded; a wide element is exactly 2 modules in both.
TEST(ZintOracle, MsiModules) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20270107);
  std::vector<std::string> entries = {"1234", "0", "80523", "1234567890", "6", "1000000"};
  for (int i = 0; i < 20; ++i)
    entries.push_back(RandomDigits(random, 1 + static_cast<int>(random() % 30)));
  for (const std::string& e : entries) {
    ExpectSameModules(Ours(TSymbology::Msi, e), e, {"-b", "47", "--vers=1", "-d", e});
    for (const char* check : {"10+10", "11", "11+10"}) {
      TSymbologyOptions o{TSymbology::Msi};
      SetValue(o.Values, voMsiCheck, check);
      const std::string vers = std::string("--vers=") + (check[1] == '0' ? "2" : check[2] ? "4" : "3");
      ExpectSameModules(Encode(e, o), e + " " + check, {"-b", "47", vers, "-d", e});
    }
  }
}

// The 4-state codes, which neither decoder reads. Two oracles: zint's
// modules, three rows (ascender part, tracker, descender part) with a bar in
// every other column; and our own reader of the rendered glyphs, which
// turns each bar's height in the face's outlines back into its state.
enum TBarState : char { bsFull = 'F', bsAscender = 'A', bsDescender = 'D', bsTracker = 'T' };

constexpr TBarState StateOf(bool up, bool down) {
  return up ? (down ? bsFull : bsAscender) : (down ? bsDescender : bsTracker);
}

std::optional<std::string> ZintStates(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--dump"};
  all.insert(all.end(), args.begin(), args.end());
  const std::optional<std::string> out = RunZint(all);
  if (!out || out->find("Error") != std::string::npos) return std::nullopt;
  std::vector<std::vector<bool>> rows;
  std::istringstream lines(*out);
  for (std::string line; std::getline(lines, line);) rows.push_back(HexRow(line));
  if (rows.size() != 3) return std::nullopt;
  std::string states;
  for (std::size_t c = 0; c < rows[1].size(); c += 2) {
    if (!rows[1][c]) break;  // the padding of the last hex digit
    states += StateOf(rows[0][c], rows[2][c]);
  }
  return states;
}

// The states that our string draws: each glyph's bar against the face's
// full height (its bounding box), from the outlines in font units.
std::string RenderedStates(const TEncodeOutcome& ours) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string states;
  const std::string path =
      std::string(BARFONT_FONT_DIR) + "/" + std::string(FileOf(ours.FontName).File);
  if (FT_Init_FreeType(&library) != 0) return states;
  if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
    const long top = face->bbox.yMax, bottom = face->bbox.yMin, middle = (top + bottom) / 2;
    for (char ch : ours.BarText) {
      const FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(ch));
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) {
        states += '?';
        continue;
      }
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      // beyond the tracker: more than halfway from the middle to the edge
      states += StateOf(box.yMax > middle + (top - middle) / 2,
                        box.yMin < middle - (middle - bottom) / 2);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return states;
}

void ExpectSameStates(const TEncodeOutcome& ours, const std::string& entry,
                      const std::vector<std::string>& zintArgs) {
  SCOPED_TRACE(entry);
  const std::optional<std::string> theirs = ZintStates(zintArgs);
  if (!theirs) {
    EXPECT_NE(ours.Kind, eoBarcode) << "zint refuses it";
    return;
  }
  ASSERT_EQ(ours.Kind, eoBarcode) << ours.MessageText;
  EXPECT_EQ(RenderedStates(ours), *theirs);
}

TEST(ZintOracle, FourStateBars) {
  if (!HaveZint()) GTEST_SKIP() << "zint is not installed (scripts/install-deps --test)";
  std::mt19937 random(20270108);
  const std::string_view set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<std::string> royal = {"SN34RD1A", "BX11LT1A", "0", "ZZZZZZ"};
  for (int i = 0; i < 20; ++i)
    royal.push_back(RandomChars(random, set, 1 + static_cast<int>(random() % 20)));
  for (const std::string& e : royal) {
    ExpectSameStates(Ours(TSymbology::Rm4scc, e), e, {"-b", "70", "-d", e});
    if (e.size() <= kMaxKix) ExpectSameStates(Ours(TSymbology::Kix, e), e, {"-b", "90", "-d", e});
  }
  // Intelligent Mail: every routing length, barcode identifiers 0-4 in the
  // second digit; zint sets the routing code apart with a "-".
  for (int i = 0; i < 40; ++i) {
    std::string tracking = RandomDigits(random, 20);
    tracking[1] = static_cast<char>('0' + random() % 5);
    const int lengths[] = {0, 5, 9, 11};
    const std::string routing = RandomDigits(random, lengths[i % 4]);
    const std::string zintEntry = routing.empty() ? tracking : tracking + "-" + routing;
    ExpectSameStates(Ours(TSymbology::Imb, tracking + routing), tracking + routing,
                     {"-b", "85", "-d", zintEntry});
  }
}

}  // namespace
