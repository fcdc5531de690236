#include "encoding/c25.h"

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

constexpr std::size_t kMaxLength = 25;
constexpr const TBarcodeFace& FaceOf(bool post) { return post ? kFaces2of5Post : kFaces2of5; }

}  // namespace

void Encode2of5(std::string_view entry, bool demo, bool post, TEncodeOutcome& out) {
  if (entry.size() > kMaxLength) return SetMessage(out, "Maximal 25 Stellen !!");
  if (entry.empty()) return SetMessage(out, "Bitte um Eingabe");
  if (!AllDigits(entry)) return SetMessage(out, "Nur Zahlen von 0 - 9 !!");

  out.Reset();
  out.Kind = eoBarcode;
  std::string& digits = out.PlainLine;  // the padded copy is the plain line
  digits = entry;
  if (digits.size() % 2 != 0) digits += '0';
  out.BarText += kStart;
  for (std::size_t i = 0; i < digits.size(); i += 2)
    out.BarText += PairChar((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
  out.BarText += kStop;
  out.FontName = FaceOf(post).Family(demo);
  out.FontSize = FaceOf(post).PointSize;
  out.HasPlainLine = true;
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
