#include "encoding/c25.h"

#include <array>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// Character map of our Interleaved 2 of 5 fonts (fonts/symbologies/itf.py).
constexpr char kStart = static_cast<char>(charmap::k2of5Start);
constexpr char kStop = static_cast<char>(charmap::k2of5Stop);
static_assert(charmap::k2of5Pairs == 100);

// The code of each digit pair 00..99, looked up: the map's runs would
// otherwise be a branch on the data, which mispredicts for about one pair
// in ten.
constexpr auto kPairChar = [] {
  std::array<char, charmap::k2of5Pairs> chars{};
  for (int v = 0; v < charmap::k2of5Pairs; ++v)
    chars[static_cast<std::size_t>(v)] = static_cast<char>(CodeOf(charmap::k2of5PairRuns, v));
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
  if (entry.size() > kMaxLength) return SetMessage(out, TooLong(kMaxLength));
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  if (!AllDigits(entry)) return SetMessage(out, MessageText(msOnlyDigits));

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
void Encode2of5WithCheckDigit(std::string_view entry, const TSymbologyOptions& options,
                              TEncodeOutcome& out) {
  if (!options.CheckDigit || entry.size() % 2 == 0)
    return Encode2of5(entry, options.Demo, options.Post, out);
  const TMod10 check = Mod10CheckDigit(entry, 3);
  if (!check.Ok) return SetConvertError(out, check.BadChar);
  const char digit = static_cast<char>('0' + check.Digit);
  if (entry.size() + 1 > kMaxLength) {
    SetMessage(out, TooLong(kMaxLength));
  } else {
    out.Reset();
    out.PlainLine = entry;
    out.PlainLine += digit;
    Symbol(options.Demo, options.Post, out);
  }
  out.EntryChanged = true;
  out.NewEntry = entry;
  out.NewEntry += digit;
}
