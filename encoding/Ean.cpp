#include "encoding/Ean.h"

#include <array>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// Character map of our EAN fonts (fonts/symbologies/ean.py): each number
// set's digit d at its base + d, so an entry digit c ("0".."9") is drawn by
// c plus the set's offset from "0"; the EAN-13 leading digit at its own
// base.
constexpr char kOuterGuard = static_cast<char>(charmap::kEanOuterGuard);
constexpr char kCentreGuard = static_cast<char>(charmap::kEanCentreGuard);
constexpr int kSetA = charmap::kEanSetA - '0';  // left half, odd parity
constexpr int kSetB = charmap::kEanSetB - '0';  // left half, even parity
constexpr int kSetC = charmap::kEanSetC - '0';  // right half
constexpr int kLeading = charmap::kEanLeadingDigit - '0';
static_assert(charmap::kEanSetA + 9 < 256 && charmap::kEanSetB + 9 < 256 &&
              charmap::kEanSetC + 9 < 256 && charmap::kEanLeadingDigit + 9 < 256);

// Number sets of the EAN-13 left half by the leading digit (ISO/IEC 15420,
// table 3): one letter per position 2..7, from the table that the typed
// faces' rules are generated from too.
constexpr const auto& kLeftPattern = charmap::kEan13LeftParity;
static_assert(kLeftPattern.size() == 10);

// Writes the symbol straight into BarText, sized first for the longest
// (EAN-13, 16 characters) and cut to its length by Finish: appending
// character by character would reload the string's length every time.
struct TSymbolText {
  explicit TSymbolText(std::string& bar) : Bar(bar) {
    bar.resize(16);
    Text = bar.data();
  }
  TSymbolText& operator+=(char c) {
    Text[Size++] = c;
    return *this;
  }
  std::string& Bar;
  char* Text;
  std::size_t Size = 0;
};

void Append(TSymbolText& bar, std::string_view digits, int set) {
  for (char c : digits) bar += static_cast<char>(c + set);
}

// The check digit stands second to last, in set C, before the outer guard.
void Finish(TSymbolText& bar, int check, bool demo, TEncodeOutcome& out) {
  bar += static_cast<char>('0' + kSetC + check);
  bar += kOuterGuard;
  bar.Bar.resize(bar.Size);
  out.Kind = eoBarcode;
  out.FontName = kFacesEan.Family(demo);
  out.FontSize = kFacesEan.PointSize;
  out.HasPlainLine = false;
}

// The two halves of EAN-8 and UPC-A: left in set A, right in set C.
void Symbol(std::string_view entry, std::size_t leftLength, int oddWeight, bool demo,
            TEncodeOutcome& out) {
  if (entry.size() != 2 * leftLength - 1) return ErrTxt(out);  // 4 + 3, 6 + 5
  out.Reset();
  const TMod10 check = Mod10CheckDigit(entry, oddWeight);
  if (!check.Ok) return SetConvertError(out, check.BadChar);
  TSymbolText bar(out.BarText);
  bar += kOuterGuard;
  Append(bar, entry.substr(0, leftLength), kSetA);
  bar += kCentreGuard;
  Append(bar, entry.substr(leftLength), kSetC);
  Finish(bar, check.Digit, demo, out);
}

}  // namespace

void ean8(std::string_view entry, bool demo, TEncodeOutcome& out) {
  Symbol(entry, 4, 3, demo, out);
}

void upca(std::string_view entry, bool demo, TEncodeOutcome& out) {
  Symbol(entry, 6, 3, demo, out);
}

void ean13(std::string_view entry, bool demo, TEncodeOutcome& out) {
  if (entry.size() != 12) return ErrTxt(out);
  out.Reset();
  const TMod10 check = Mod10CheckDigit(entry, 1);
  if (!check.Ok) return SetConvertError(out, check.BadChar);
  TSymbolText bar(out.BarText);
  bar += static_cast<char>(entry[0] + kLeading);  // in front of the symbol
  bar += kOuterGuard;
  std::string_view pattern = kLeftPattern[static_cast<std::size_t>(entry[0] - '0')];
  for (std::size_t k = 0; k < 6; ++k)
    bar += static_cast<char>(entry[k + 1] + (pattern[k] == 'A' ? kSetA : kSetB));
  bar += kCentreGuard;
  Append(bar, entry.substr(7), kSetC);
  Finish(bar, check.Digit, demo, out);
}

void ErrTxt(TEncodeOutcome& out) { SetBlank(out); }

namespace {

// An EAN-8, UPC-A or EAN-13 typed with its check digit, as printed on the
// pack: the digits before it encode with `build` as usual once the last one
// is their check digit (EAN-8 and UPC-A weigh their odd positions 3, EAN-13
// its even ones). A wrong one is named, and the string field emptied, so
// that it never holds the symbol of an earlier entry.
void WithCheckDigit(std::string_view entry, bool demo,
                    void (*build)(std::string_view, bool, TEncodeOutcome&), TEncodeOutcome& out) {
  const std::string_view body = entry.substr(0, entry.size() - 1);
  build(body, demo, out);
  if (out.Kind != eoBarcode) return;
  const auto typed = static_cast<unsigned char>(entry.back());
  const auto digit = DigitValue(typed);
  if (!digit) return SetConvertError(out, typed);
  // The symbol holds the check digit the builder computed (see Finish).
  const int right = out.BarText[out.BarText.size() - 2] - ('0' + kSetC);
  if (*digit != right) {
    SetMessage(out, WrongCheckDigit(std::to_string(right)));
    out.ClearString = true;
  }
}

}  // namespace

void EncodeEan(std::string_view entry, bool demo, TEncodeOutcome& out) {
  switch (entry.size()) {
    case 7:
      return ean8(entry, demo, out);
    case 11:
      return upca(entry, demo, out);
    case 12:
      return ean13(entry, demo, out);
    case 8:
      return WithCheckDigit(entry, demo, ean8, out);
    case 13:
      return WithCheckDigit(entry, demo, ean13, out);
    default:
      return ErrTxt(out);
  }
}

void EncodeUpcA(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  switch (entry.size()) {
    case 11:
      return upca(entry, options.Demo, out);
    case 12:
      return WithCheckDigit(entry, options.Demo, upca, out);
    default:
      return ErrTxt(out);
  }
}

TEncodeOutcome EncodeEan(std::string_view entry, bool demo) {
  TEncodeOutcome out;
  EncodeEan(entry, demo, out);
  return out;
}
