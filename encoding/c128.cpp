#include "c128.h"

#include <array>

namespace {

// Character map of our Code 128 fonts: symbol value v is drawn by code
// v + 32 (v = 0..94) or v + 71 (v = 95..102); the start, stop and FNC1
// characters have codes of their own.
constexpr unsigned char kStartA = 161;
constexpr unsigned char kStartB = 162;
constexpr unsigned char kStartC = 163;
constexpr unsigned char kStop = 164;
constexpr unsigned char kFnc1 = 165;  // EAN128 prefix: FNC1, symbol value 102

constexpr unsigned char kFirstFunction = 166;  // values 95..102
constexpr unsigned char kLastFunction = 173;

struct TVariantInfo {
  unsigned char Start;
  int StartValue;  // ISO/IEC 15417: Start A 103, Start B 104, Start C 105
};
constexpr std::array<TVariantInfo, 4> kVariants = {{
    {kStartA, 103},  // cvA
    {kStartB, 104},  // cvB
    {kStartC, 105},  // cvC
    {kStartB, 104},  // cvEan128: Start B, FNC1, data
}};
static_assert(kVariants.size() == cvEan128 + 1);

constexpr std::size_t kMaxSymbols = 25;  // data characters, prefix included
constexpr int kFontSize = 44;

// A font draws an entry character in variants A, B and EAN128 only if it
// is a data value: 32..126 or one of the function characters 166..173.
constexpr bool Drawable(unsigned char c) {
  return (c >= 32 && c <= 126) || (c >= kFirstFunction && c <= kLastFunction);
}

// The value each code counts with in the data string: c - 32 up to 126,
// c - 71 above, and 102 for the EAN128 prefix, FNC1.
constexpr auto kSymbolValue = [] {
  std::array<short, 256> values{};
  for (int c = 0; c < 256; ++c)
    values[static_cast<std::size_t>(c)] =
        static_cast<short>(c == kFnc1 ? 102 : c <= 126 ? c - 32 : c - 71);
  return values;
}();

char PairChar128(int v) {  // v = 0..99
  return static_cast<char>(v <= 94 ? v + 32 : v + 71);
}

}  // namespace

std::optional<std::string> CodeC(std::string_view digits) {
  for (char c : digits)
    if (!DigitValue(static_cast<unsigned char>(c))) return std::nullopt;
  std::string packed;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    packed += PairChar128((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
  return packed;
}

int SymbolValue128(unsigned char c) { return kSymbolValue[c]; }

unsigned char ValueChar128(int v) {
  if (v >= 95 && v <= 102) return static_cast<unsigned char>(v + 71);
  return static_cast<unsigned char>(((v + 32) % 256 + 256) % 256);
}

void Encode128(std::string_view entry, bool demo, TCode128Variant variant, TEncodeOutcome& out) {
  out.Reset();
  const TVariantInfo& info = kVariants[variant];
  std::string& bar = out.BarText;
  bar += static_cast<char>(info.Start);

  if (variant == cvC) {
    std::string& digits = out.PlainLine;
    digits = entry;
    if (digits.size() % 2 != 0) digits += '0';
    auto packed = CodeC(digits);
    if (!packed) {
      SetMessage(out, "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben");
      out.ClearString = true;
      return;
    }
    bar += *packed;
  } else {
    if (variant == cvEan128) bar += static_cast<char>(kFnc1);
    bar += entry;
    out.PlainLine = entry;
  }

  const std::size_t symbols = bar.size() - 1;
  if (symbols > kMaxSymbols || symbols == 0) {
    SetMessage(out, symbols == 0 ? "Bitte um Eingabe" : "Maximal 25 Stellen !!");
    out.ClearString = variant == cvC;
    return;
  }
  // Modulo 103 over the start value and each data value times its
  // position (1-based). In variants A, B and EAN128 each entry character
  // must also be one that the fonts draw; the EAN128 prefix is none.
  const std::size_t prefix = variant == cvC ? symbols : symbols - entry.size();
  int sum = info.StartValue;
  for (std::size_t i = 1; i <= symbols; ++i) {
    auto c = static_cast<unsigned char>(bar[i]);
    if (i > prefix && !Drawable(c)) {
      return SetMessage(out, "Das " + std::to_string(i - prefix) +
                                 ". Zeichen ist im Code 128 nicht darstellbar");
    }
    sum += static_cast<int>(i) * SymbolValue128(c);
  }
  bar += static_cast<char>(ValueChar128(sum % 103));
  bar += static_cast<char>(kStop);

  out.Kind = eoBarcode;
  out.FontName = demo ? "DemoCode128" : "Code128";
  out.FontSize = kFontSize;
  out.HasPlainLine = true;
  if (variant == cvC) {
    out.ClearString = true;
    if (out.PlainLine.size() != entry.size()) {
      out.EntryChanged = true;
      out.NewEntry = out.PlainLine;
    }
  }
}

TEncodeOutcome Encode128(std::string_view entry, bool demo, TCode128Variant variant) {
  TEncodeOutcome out;
  Encode128(entry, demo, variant, out);
  return out;
}
