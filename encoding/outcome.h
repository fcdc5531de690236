// The result of every encoder, and the digit conversion they share.
//
// Entry texts and barcode strings are 8-bit Windows-1252 byte strings; a
// std::string here holds those bytes, never UTF-8.
#pragma once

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
  std::string MessageText;     // eoMessage
  unsigned char BadChar = 0;   // eoConvertError
  std::string BarText;         // eoBarcode
  std::string_view FontName;   // eoBarcode; always a string literal
  int FontSize = 0;            // eoBarcode, points
  bool HasPlainLine = false;   // eoBarcode
  std::string PlainLine;       // human-readable line, "Arial" 10
  bool ClearString = false;    // not eoBarcode: empty the string field
  bool EntryChanged = false;   // the entry field receives NewEntry
  std::string NewEntry;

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

// Text of the conversion error box for a non-digit, full stop included:
// "'x' ist kein gültiger Integerwert." (Windows-1252 bytes).
std::string ConvertErrorText(unsigned char bad);

// Outcome builders shared by the encoders; each resets `out` first.
void SetMessage(TEncodeOutcome& out, std::string_view text);
void SetBlank(TEncodeOutcome& out);
void SetConvertError(TEncodeOutcome& out, unsigned char bad);
