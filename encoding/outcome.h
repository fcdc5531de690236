// The result of every encoder, and the digit conversion they share.
//
// Entry texts and barcode strings are 8-bit Windows-1252 byte strings; a
// std::string here holds those bytes, never UTF-8 - except for the
// two-dimensional symbologies (TSymbologyRow::Matrix), whose entry and
// BarText are UTF-8. Messages are Windows-1252 for every symbology.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum TEncodeKind : unsigned char {
  eoBarcode,       // BarText in FontName at FontSize, optionally PlainLine
  eoMessage,       // MessageText replaces the display
  eoBlank,         // the display is emptied, no message
  eoConvertError,  // BadChar is not a digit: the error box names it
};

struct TEncodeOutcome {
  TEncodeKind Kind = eoBlank;
  std::string MessageText;    // eoMessage
  unsigned char BadChar = 0;  // eoConvertError
  std::string BarText;        // eoBarcode
  std::string_view FontName;  // eoBarcode; always a string literal
  int FontSize = 0;           // eoBarcode, points
  bool HasPlainLine = false;  // eoBarcode
  std::string PlainLine;      // human-readable line, "Arial" 10
  bool ClearString = false;   // not eoBarcode: empty the string field
  bool EntryChanged = false;  // the entry field receives NewEntry
  std::string NewEntry;
  // eoBarcode of a two-dimensional symbol: its modules, without the quiet
  // zone (a QR Code of version 1: 21 x 21); 0 for the others.
  int MatrixRows = 0;
  int MatrixColumns = 0;

  // Back to the default state, keeping the strings' capacity, so that one
  // outcome can be reused across many encodings without allocating.
  void Reset();

  bool operator==(const TEncodeOutcome&) const = default;
};

// The face and size of the human-readable line.
inline constexpr std::string_view kPlainFontName = "Arial";
inline constexpr int kPlainFontSize = 10;

// "0".."9" give 0..9; anything else is a conversion error (std::nullopt)
// naming that character.
constexpr std::optional<int> DigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return std::nullopt;
}

// Whether every character of `text` is a digit ("0".."9").
bool AllDigits(std::string_view text);

// How many digits `text` begins with.
std::size_t LeadingDigits(std::string_view text);

// Modulo-10 check digit of `digits` (GS1 General Specifications 7.9.1,
// the same rule for Interleaved 2 of 5): the digits at odd positions,
// counted from 1, weigh `oddWeight`, the others 4 - oddWeight; the check
// digit is (10 - sum mod 10) mod 10. The odd positions are read before the
// even ones, each left to right, so the first non-digit in that order is the
// one reported.
struct TMod10 {
  bool Ok = false;
  int Digit = 0;              // when Ok
  unsigned char BadChar = 0;  // when not
};
namespace mod10 {
// The sum in TSum, which must hold 18 per digit (9, weighed 3 and 1 in turn).
template <class TSum>
constexpr TMod10 CheckDigit(std::string_view digits, int oddWeight) {
  TMod10 result;
  TSum sum = 0;
  for (std::size_t start : {0u, 1u}) {
    TSum part = 0;  // each half weighted once
    for (std::size_t i = start; i < digits.size(); i += 2) {
      auto c = static_cast<unsigned char>(digits[i]);
      auto d = DigitValue(c);
      if (!d) {
        result.BadChar = c;
        return result;
      }
      part += static_cast<TSum>(*d);
    }
    sum += static_cast<TSum>(start == 0 ? oddWeight : 4 - oddWeight) * part;
  }
  result.Ok = true;
  result.Digit = static_cast<int>((10 - sum % 10) % 10);
  return result;
}
// An int holds the sum of 100 million digits (18 x 1e8 + 27 < 2^31).
inline constexpr std::size_t kIntDigits = 100'000'000;
}  // namespace mod10

// Inline: it is on the batch command's hot path, where entries are short;
// a longer text, such as a paste, sums in 64 bits.
constexpr TMod10 Mod10CheckDigit(std::string_view digits, int oddWeight) {
  return digits.size() <= mod10::kIntDigits
             ? mod10::CheckDigit<int>(digits, oddWeight)
             : mod10::CheckDigit<unsigned long long>(digits, oddWeight);
}

// Text of the conversion error box for a non-digit, full stop included:
// "'x' ist kein gültiger Integerwert." (Windows-1252 bytes).
std::string ConvertErrorText(unsigned char bad);

// Outcome builders shared by the encoders; each resets `out` first.
void SetMessage(TEncodeOutcome& out, std::string_view text);
void SetBlank(TEncodeOutcome& out);
void SetConvertError(TEncodeOutcome& out, unsigned char bad);
