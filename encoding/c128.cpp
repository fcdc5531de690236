#include "encoding/c128.h"

#include <array>

#include "encoding/c128_sets.h"
#include "encoding/gs1.h"
#include "fonts/faces.h"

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
    values[static_cast<std::size_t>(c)] = static_cast<short>(c == kFnc1 ? 102
                                                             : c <= 126 ? c - 32
                                                                        : c - 71);
  return values;
}();

// Packs the digit pairs of `digits` (even length) into `out`, one character
// each: pair v is v + 32 (0..94) or v + 71 (95..99).
void PackPairs(std::string_view digits, char* out) {
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    const int v = (digits[i] - '0') * 10 + (digits[i + 1] - '0');
    *out++ = static_cast<char>(v <= 94 ? v + 32 : v + 71);
  }
}

std::string NotDrawable(std::size_t position) {
  return "Das " + std::to_string(position) + ". Zeichen ist im Code 128 nicht darstellbar";
}

void SetFace(bool demo, TEncodeOutcome& out) {
  out.Kind = eoBarcode;
  out.FontName = kFaces128.Family(demo);
  out.FontSize = kFaces128.PointSize;
  out.HasPlainLine = true;
}

// Start, the values (FNC1 as kFnc1), check character and stop.
void WriteSymbol(const TCode128Values& symbol, bool demo, TEncodeOutcome& out) {
  out.BarText.clear();
  out.BarText += static_cast<char>(symbol.Start == 103   ? kStartA
                                   : symbol.Start == 104 ? kStartB
                                                         : kStartC);
  int sum = symbol.Start;
  for (std::size_t i = 0; i < symbol.Values.size(); ++i) {
    const int v = symbol.Values[i];
    sum += static_cast<int>(i + 1) * v;
    out.BarText += static_cast<char>(v == 102 ? kFnc1 : ValueChar128(v));
  }
  out.BarText += static_cast<char>(ValueChar128(sum % 103));
  out.BarText += static_cast<char>(kStop);
  SetFace(demo, out);
}

// An EAN128 entry in bracket form: the element string checked, FNC1 first
// and between the fields that need it, in the shortest symbol. A refusal
// empties the string field, so that it never holds an earlier symbol.
void EncodeGs1(std::string_view entry, bool demo, TEncodeOutcome& out) {
  TGs1Data gs1;
  ParseGs1(entry, gs1);
  if (!gs1.Ok) {
    SetMessage(out, gs1.Message);
    out.ClearString = true;
    return;
  }
  TCode128Values symbol;
  ShortestValues(gs1.Data, true, symbol);
  WriteSymbol(symbol, demo, out);
  out.PlainLine = entry;
}

}  // namespace

std::optional<std::string> CodeC(std::string_view digits) {
  if (digits.size() % 2 != 0 || !AllDigits(digits)) return std::nullopt;
  std::string packed(digits.size() / 2, '\0');
  PackPairs(digits, packed.data());
  return packed;
}

int SymbolValue128(unsigned char c) { return kSymbolValue[c]; }

unsigned char ValueChar128(int v) {
  if (v >= 95 && v <= 102) return static_cast<unsigned char>(v + 71);
  return static_cast<unsigned char>(((v + 32) % 256 + 256) % 256);
}

void Encode128(std::string_view entry, bool demo, TCode128Variant variant, TEncodeOutcome& out) {
  out.Reset();
  if (variant == cvEan128 && entry.starts_with('(')) return EncodeGs1(entry, demo, out);
  const TVariantInfo& info = kVariants[variant];

  // The data string: variant C packs the digits (padded to an even count)
  // in pairs, EAN128 puts FNC1 in front of the entry. Its length is checked
  // before anything is copied, so an over-long entry costs nothing.
  std::size_t symbols;
  std::size_t prefix = 0;  // characters in front of the entry's own
  if (variant == cvC) {
    if (!AllDigits(entry)) {
      SetMessage(out, "Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben");
      out.ClearString = true;
      return;
    }
    out.PlainLine = entry;
    if (entry.size() % 2 != 0) out.PlainLine += '0';
    symbols = out.PlainLine.size() / 2;
  } else {
    prefix = variant == cvEan128 ? 1 : 0;
    symbols = prefix + entry.size();
  }
  if (symbols > kMaxSymbols || symbols == 0) {
    SetMessage(out, symbols == 0 ? "Bitte um Eingabe" : "Maximal 25 Stellen !!");
    out.ClearString = variant == cvC;
    return;
  }

  // Start, data, check character, stop, written in place. The check sum
  // is modulo 103 over the start value and each data value times its
  // position (1-based).
  out.BarText.resize(symbols + 3);
  char* const bar = out.BarText.data();
  bar[0] = static_cast<char>(info.Start);
  int sum = info.StartValue;
  if (variant == cvC) {
    PackPairs(out.PlainLine, bar + 1);
    for (std::size_t i = 1; i <= symbols; ++i)
      sum += static_cast<int>(i) * SymbolValue128(static_cast<unsigned char>(bar[i]));
  } else {
    if (prefix != 0) {
      bar[1] = static_cast<char>(kFnc1);
      sum += SymbolValue128(kFnc1);
    }
    for (std::size_t i = 0; i < entry.size(); ++i) {
      const auto c = static_cast<unsigned char>(entry[i]);
      if (!Drawable(c)) {
        return SetMessage(out, NotDrawable(i + 1));
      }
      const std::size_t position = 1 + prefix + i;
      bar[position] = static_cast<char>(c);
      sum += static_cast<int>(position) * SymbolValue128(c);
    }
    out.PlainLine = entry;
  }
  bar[symbols + 1] = static_cast<char>(ValueChar128(sum % 103));
  bar[symbols + 2] = static_cast<char>(kStop);

  SetFace(demo, out);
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

void Encode128Auto(std::string_view entry, bool demo, TEncodeOutcome& out) {
  out.Reset();
  if (entry.size() > kMaxData128)
    return SetMessage(out, "Maximal " + std::to_string(kMaxData128) + " Stellen !!");
  if (entry.empty()) return SetMessage(out, "Bitte um Eingabe");
  for (std::size_t i = 0; i < entry.size(); ++i)
    if (static_cast<unsigned char>(entry[i]) > 127) return SetMessage(out, NotDrawable(i + 1));
  TCode128Values symbol;
  ShortestValues(entry, false, symbol);
  WriteSymbol(symbol, demo, out);
  out.PlainLine = entry;
}

TEncodeOutcome Encode128Auto(std::string_view entry, bool demo) {
  TEncodeOutcome out;
  Encode128Auto(entry, demo, out);
  return out;
}
