#include "encoding/c25.h"

#include <array>

#include "fonts/faces.h"

namespace {

// Character map of our Interleaved 2 of 5 fonts.
constexpr char kStart = 34;
constexpr char kStop = 35;
constexpr char PairChar(int v) {                        // v = 0..99
  return static_cast<char>(v <= 89 ? v + 36 : v + 70);  // 36..125, 160..169
}
static_assert(PairChar(0) == 36 && PairChar(89) == 125);
static_assert(static_cast<unsigned char>(PairChar(90)) == 160 &&
              static_cast<unsigned char>(PairChar(99)) == 169);

// PairChar of each pair, looked up: the two ranges would otherwise be a
// branch on the data, which mispredicts for about one pair in ten.
constexpr auto kPairChar = [] {
  std::array<char, 100> chars{};
  for (int v = 0; v < 100; ++v) chars[static_cast<std::size_t>(v)] = PairChar(v);
  return chars;
}();

constexpr std::size_t kMaxLength = 25;
constexpr const TBarcodeFace& FaceOf(bool post) { return post ? kFaces2of5Post : kFaces2of5; }

// The symbol of out.PlainLine, an even count of digits, written in place.
void Symbol(bool demo, bool post, TEncodeOutcome& out) {
  const std::string_view digits = out.PlainLine;
  out.Kind = eoBarcode;
  out.BarText.resize(digits.size() / 2 + 2);
  char* bar = out.BarText.data();
  *bar++ = kStart;
  for (std::size_t i = 0; i < digits.size(); i += 2)
    *bar++ = kPairChar[static_cast<std::size_t>((digits[i] - '0') * 10 + (digits[i + 1] - '0'))];
  *bar = kStop;
  out.FontName = FaceOf(post).Family(demo);
  out.FontSize = FaceOf(post).PointSize;
  out.HasPlainLine = true;
}

}  // namespace

void Encode2of5(std::string_view entry, bool demo, bool post, TEncodeOutcome& out) {
  if (entry.size() > kMaxLength) return SetMessage(out, "Maximal 25 Stellen !!");
  if (entry.empty()) return SetMessage(out, "Bitte um Eingabe");
  if (!AllDigits(entry)) return SetMessage(out, "Nur Zahlen von 0 - 9 !!");

  out.Reset();
  out.PlainLine = entry;  // padded, it is the plain line
  if (entry.size() % 2 != 0) out.PlainLine += '0';
  Symbol(demo, post, out);
}

TEncodeOutcome Encode2of5(std::string_view entry, bool demo, bool post) {
  TEncodeOutcome out;
  Encode2of5(entry, demo, post, out);
  return out;
}

// Weights 3, 1, 3, ... from the last digit leftwards: for an odd length the
// odd positions (1, 3, ..., n) carry the 3.
TCheckDigitResult CheckDigit2of5(std::string_view entry) {
  TCheckDigitResult result;
  if (entry.size() % 2 == 0) return result;
  const TMod10 check = Mod10CheckDigit(entry, 3);
  if (!check.Ok) {
    result.What = TCheckDigitResult::cdConvertError;
    result.BadChar = check.BadChar;
    return result;
  }
  result.What = TCheckDigitResult::cdNewEntry;
  result.NewEntry = entry;
  result.NewEntry += static_cast<char>('0' + check.Digit);
  return result;
}

// The digit check of the check digit is the only one: an entry that has
// its check digit is all digits.
void Encode2of5WithCheckDigit(std::string_view entry, bool demo, bool post, TEncodeOutcome& out) {
  if (entry.size() % 2 == 0) return Encode2of5(entry, demo, post, out);
  const TMod10 check = Mod10CheckDigit(entry, 3);
  if (!check.Ok) return SetConvertError(out, check.BadChar);
  const char digit = static_cast<char>('0' + check.Digit);
  if (entry.size() + 1 > kMaxLength) {
    SetMessage(out, "Maximal 25 Stellen !!");
  } else {
    out.Reset();
    out.PlainLine = entry;
    out.PlainLine += digit;
    Symbol(demo, post, out);
  }
  out.EntryChanged = true;
  out.NewEntry = entry;
  out.NewEntry += digit;
}
