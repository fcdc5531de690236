#include "encoding/outcome.h"

#include <cstdint>
#include <cstring>

void TEncodeOutcome::Reset() {
  Kind = eoBlank;
  MessageText.clear();
  BadChar = 0;
  BarText.clear();
  FontName = {};
  FontSize = 0;
  HasPlainLine = false;
  PlainLine.clear();
  ClearString = false;
  EntryChanged = false;
  NewEntry.clear();
  MatrixRows = 0;
  MatrixColumns = 0;
}

namespace {

// Whether the eight bytes at p are digits: each has the high nibble 3, and
// adding 6 leaves it 3 only for a low nibble of at most 9. A byte that
// carries into the next (0xFA and above) fails on its own nibble.
bool EightDigits(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return (w & kOnes * 0xF0) == kOnes * 0x30 && ((w + kOnes * 6) & kOnes * 0xF0) == kOnes * 0x30;
}

}  // namespace

bool AllDigits(std::string_view text) {
  if (text.size() < 8) {
    for (char c : text)
      if (!DigitValue(static_cast<unsigned char>(c))) return false;
    return true;
  }
  // Whole words, the last one overlapping the one before where the length
  // is not a multiple of eight.
  for (std::size_t i = 0; i + 8 < text.size(); i += 8)
    if (!EightDigits(text.data() + i)) return false;
  return EightDigits(text.data() + text.size() - 8);
}

std::size_t LeadingDigits(std::string_view text) {
  std::size_t n = 0;
  while (n + 8 <= text.size() && EightDigits(text.data() + n)) n += 8;
  while (n < text.size() && DigitValue(static_cast<unsigned char>(text[n]))) ++n;
  return n;
}

std::string ConvertErrorText(unsigned char bad) {
  std::string text = "'";
  text += static_cast<char>(bad);
  text += "' ist kein g\xFCltiger Integerwert.";  // 0xFC: u umlaut
  return text;
}

void SetMessage(TEncodeOutcome& out, std::string_view text) {
  out.Reset();
  out.Kind = eoMessage;
  out.MessageText = text;
}

void SetBlank(TEncodeOutcome& out) { out.Reset(); }

void SetConvertError(TEncodeOutcome& out, unsigned char bad) {
  out.Reset();
  out.Kind = eoConvertError;
  out.BadChar = bad;
}
