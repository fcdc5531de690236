#include "encoding/c128.h"

#include <array>

#include "encoding/c128_sets.h"
#include "encoding/gs1.h"
#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// Character map of our Code 128 fonts (fonts/symbologies/code128.py): the
// symbol values in runs of consecutive codes; the start, stop and FNC1
// characters have codes of their own.
constexpr auto& kRuns = charmap::kCode128ValueRuns;
constexpr unsigned char kStartA = charmap::kCode128StartA;
constexpr unsigned char kStartB = charmap::kCode128StartB;
constexpr unsigned char kStartC = charmap::kCode128StartC;
constexpr unsigned char kStop = charmap::kCode128Stop;
constexpr unsigned char kFnc1 = charmap::kCode128Fnc1;  // EAN128 prefix: FNC1, symbol value 102
constexpr int kFnc1Value = 102;
constexpr int kValues = charmap::kCode128Values;  // 0..102
static_assert(kValues == kFnc1Value + 1);

// The code after the last one of run i.
constexpr int RunEnd(std::size_t i) {
  const int next = i + 1 < kRuns.size() ? kRuns[i + 1].First : kValues;
  return kRuns[i].Code + (next - kRuns[i].First);
}

// The value code c counts with: in the first run whose codes do not end
// below it, else in the last; the function characters' second run starts
// above the start and stop characters, so those count in it too.
constexpr int ValueOfCode(int c) {
  std::size_t i = 0;
  while (i + 1 < kRuns.size() && c >= RunEnd(i)) ++i;
  return kRuns[i].First + (c - kRuns[i].Code);
}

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

// The value each code counts with in the data string, and 102 for the
// EAN128 prefix, FNC1.
constexpr auto kSymbolValue = [] {
  std::array<short, 256> values{};
  for (int c = 0; c < 256; ++c)
    values[static_cast<std::size_t>(c)] =
        static_cast<short>(c == kFnc1 ? kFnc1Value : ValueOfCode(c));
  return values;
}();

// The character that draws symbol value v (0..102) in the data or as the
// check character. Looked up: the runs would otherwise be a branch on the
// data.
constexpr auto kValueChar = [] {
  std::array<char, kValues> chars{};
  for (int v = 0; v < kValues; ++v)
    chars[static_cast<std::size_t>(v)] = static_cast<char>(CodeOf(kRuns, v));
  return chars;
}();

// A font draws an entry character in variants A, B and EAN128 only if it
// is the code of a symbol value.
constexpr bool Drawable(unsigned char c) {
  const int v = ValueOfCode(c);
  return v >= 0 && v < kValues && kValueChar[static_cast<std::size_t>(v)] == static_cast<char>(c);
}
constexpr char ValueChar(int v) { return kValueChar[static_cast<std::size_t>(v)]; }

// The value of each code as a data character of variants A, B and EAN128,
// -1 for a code that the font does not draw there.
constexpr auto kDataValue = [] {
  std::array<signed char, 256> values{};
  for (int c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    values[code] = static_cast<signed char>(Drawable(code) ? kSymbolValue[code] : -1);
  }
  return values;
}();

// Packs the digit pairs of `digits` (even length) into `out`, one character
// each.
void PackPairs(std::string_view digits, char* out) {
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
    *out++ = ValueChar((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
}

constexpr std::string_view kOnlyDigitsC = MessageText(msOnlyDigits128C);
constexpr std::string_view kName = "Code 128";  // in its messages

// Windows-1252 codes 128-159 (the euro sign, quotation marks, dashes ...)
// are no ISO 8859-1 characters, which is all that FNC4 reaches.
std::string NoLatin1(std::size_t position, unsigned char c) {
  return NotDrawable(position, kName) +
         Message(msNotLatin1, {std::string(1, static_cast<char>(c))});
}

void SetFace(bool demo, TEncodeOutcome& out) {
  out.Kind = eoBarcode;
  out.FontName = kFaces128.Family(demo);
  out.FontSize = kFaces128.PointSize;
  out.HasPlainLine = true;
}

// Room for the start character, `symbols` data characters, the check
// character and the stop; the start written.
char* StartSymbol(TEncodeOutcome& out, TCode128Variant variant, std::size_t symbols) {
  out.BarText.resize(symbols + 3);
  char* const bar = out.BarText.data();
  bar[0] = static_cast<char>(kVariants[variant].Start);
  return bar;
}

// The check character of `sum` (start value plus each data value times its
// position, 1-based) and the stop after the data; the face.
void FinishSymbol(TEncodeOutcome& out, std::size_t symbols, int sum, bool demo) {
  char* const bar = out.BarText.data();
  bar[symbols + 1] = ValueChar(sum % 103);
  bar[symbols + 2] = static_cast<char>(kStop);
  SetFace(demo, out);
}

// Variant C: the digits, padded to an even count, in pairs. The digits are
// checked before the length, also for an entry that is too long; within the
// limit one pass over the pairs checks, packs and sums them.
void EncodeC(std::string_view entry, bool demo, TEncodeOutcome& out) {
  const std::size_t symbols = (entry.size() + 1) / 2;
  if (symbols > kMaxSymbols || symbols == 0) {
    if (!AllDigits(entry))
      SetMessage(out, kOnlyDigitsC);
    else
      SetMessage(out, symbols == 0 ? MessageText(msEmptyEntry) : TooLong(kMaxSymbols));
    out.ClearString = true;
    return;
  }
  out.PlainLine = entry;
  if (entry.size() % 2 != 0) out.PlainLine += '0';
  const std::string_view digits = out.PlainLine;
  char* const bar = StartSymbol(out, cvC, symbols);
  int sum = kVariants[cvC].StartValue;
  for (std::size_t k = 1; k <= symbols; ++k) {
    const unsigned high = static_cast<unsigned char>(digits[2 * k - 2]) - unsigned{'0'};
    const unsigned low = static_cast<unsigned char>(digits[2 * k - 1]) - unsigned{'0'};
    if (high > 9 || low > 9) {
      SetMessage(out, kOnlyDigitsC);
      out.ClearString = true;
      return;
    }
    const auto v = static_cast<int>(high * 10 + low);
    bar[k] = ValueChar(v);
    sum += static_cast<int>(k) * v;
  }
  FinishSymbol(out, symbols, sum, demo);
  out.ClearString = true;
  if (digits.size() != entry.size()) {
    out.EntryChanged = true;
    out.NewEntry = digits;
  }
}

// Start, the values (FNC1 as kFnc1), check character and stop, written in
// place; the face is the caller's.
void WriteSymbol(const TCode128Values& symbol, TEncodeOutcome& out) {
  out.BarText.resize(symbol.Count + 3);
  char* const bar = out.BarText.data();
  bar[0] = static_cast<char>(symbol.Start == 103   ? kStartA
                             : symbol.Start == 104 ? kStartB
                                                   : kStartC);
  int sum = symbol.Start;
  for (std::size_t i = 0; i < symbol.Count; ++i) {
    const int v = symbol.Values[i];
    sum += static_cast<int>(i + 1) * v;
    bar[i + 1] = v == kFnc1Value ? static_cast<char>(kFnc1) : ValueChar(v);
  }
  bar[symbol.Count + 1] = ValueChar(sum % 103);
  bar[symbol.Count + 2] = static_cast<char>(kStop);
  out.Kind = eoBarcode;
  out.HasPlainLine = true;
}

// The element string of an EAN128 entry whose first character other than
// white space is "(", the white space around it dropped: GS1 data holds
// none, and a space before the data comes with many CSV exports. An empty
// view for any other entry.
std::string_view ElementString(std::string_view entry) {
  constexpr std::string_view kWhite = " \t";
  const std::size_t first = entry.find_first_not_of(kWhite);
  if (first == std::string_view::npos || entry[first] != '(') return {};
  return entry.substr(first, entry.find_last_not_of(kWhite) + 1 - first);
}

// An element string in bracket form: checked, FNC1 first
// and between the fields that need it, in the shortest symbol. A refusal
// empties the string field, so that it never holds an earlier symbol.
void EncodeGs1(std::string_view entry, bool demo, TEncodeOutcome& out) {
  // Each thread's own, kept from call to call: its strings keep their
  // memory, and a warm call allocates nothing.
  thread_local TGs1Data gs1;
  ParseGs1(entry, gs1);
  if (!gs1.Ok) {
    SetMessage(out, gs1.Message);
    out.ClearString = true;
    return;
  }
  TCode128Values symbol;
  ShortestValues(gs1.Data, true, symbol);
  WriteSymbol(symbol, out);
  SetFace(demo, out);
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

unsigned char ValueChar128(int v) { return CodeOf(kRuns, v); }

void Encode128(std::string_view entry, bool demo, TCode128Variant variant, TEncodeOutcome& out) {
  out.Reset();
  if (variant == cvEan128) {
    const std::string_view gs1 = ElementString(entry);
    if (!gs1.empty()) return EncodeGs1(gs1, demo, out);
  }
  if (variant == cvC) return EncodeC(entry, demo, out);

  // Variants A and B take the entry as it is, EAN128 puts FNC1 in front.
  // The length is checked before anything is copied, so an over-long entry
  // costs nothing.
  const std::size_t prefix = variant == cvEan128 ? 1 : 0;
  const std::size_t symbols = prefix + entry.size();
  if (symbols > kMaxSymbols || symbols == 0)
    return SetMessage(out, symbols == 0 ? MessageText(msEmptyEntry) : TooLong(kMaxSymbols));
  char* const bar = StartSymbol(out, variant, symbols);
  int sum = kVariants[variant].StartValue;
  if (prefix != 0) {
    bar[1] = static_cast<char>(kFnc1);
    sum += SymbolValue128(kFnc1);
  }
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const int v = kDataValue[static_cast<unsigned char>(entry[i])];
    if (v < 0) return SetMessage(out, NotDrawable(i + 1, kName));
    const std::size_t position = 1 + prefix + i;
    bar[position] = entry[i];
    sum += static_cast<int>(position) * v;
  }
  FinishSymbol(out, symbols, sum, demo);
  out.PlainLine = entry;
}

TEncodeOutcome Encode128(std::string_view entry, bool demo, TCode128Variant variant) {
  TEncodeOutcome out;
  Encode128(entry, demo, variant, out);
  return out;
}

void Encode128Auto(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  out.Reset();
  if (entry.size() > kMaxData128) return SetMessage(out, TooLong(kMaxData128));
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  bool latin1 = false;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const auto c = static_cast<unsigned char>(entry[i]);
    if (c >= 0x80 && c < 0xA0) return SetMessage(out, NoLatin1(i + 1, c));
    latin1 = latin1 || c >= 0xA0;
  }
  TCode128Values symbol;
  if (latin1)
    ShortestValuesLatin1(entry, symbol);
  else
    ShortestValues(entry, false, symbol);
  WriteSymbol(symbol, out);
  out.PlainLine = entry;
}
