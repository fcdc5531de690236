#include "encoding/addon.h"

#include <algorithm>
#include <array>

#include "encoding/Ean.h"
#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// ISO/IEC 15420, the add-on symbols: the number sets of the digits, A (odd
// parity) or B (even), from left to right (fonts/symbologies/ean.py, the
// table of the typed faces' rules too).
// EAN-2 by its value mod 4.
constexpr const auto& kAddOn2Parity = charmap::kEan2Parity;
static_assert(kAddOn2Parity.size() == 4);
// EAN-5 by (3 x (d1 + d3 + d5) + 9 x (d2 + d4)) mod 10.
constexpr const auto& kAddOn5Parity = charmap::kEan5Parity;
static_assert(kAddOn5Parity.size() == 10);

std::string_view ParityOf(std::string_view digits) {
  auto d = [&](std::size_t i) { return digits[i] - '0'; };
  if (digits.size() == 2) return kAddOn2Parity[static_cast<std::size_t>((10 * d(0) + d(1)) % 4)];
  const int sum = 3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3));
  return kAddOn5Parity[static_cast<std::size_t>(sum % 10)];
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

TAddOnEntry SplitAddOn(std::string_view entry) {
  TAddOnEntry split;
  // One pass: find_first_of looks for each of the two in turn.
  const std::size_t at = static_cast<std::size_t>(
      std::find_if(entry.begin(), entry.end(), [](char c) { return c == ' ' || c == '+'; }) -
      entry.begin());
  if (at == entry.size()) {
    split.Main = entry;
    return split;
  }
  split.Main = entry.substr(0, at);
  std::string_view rest = TrimSpaces(entry.substr(at + 1));
  // "036000291452 +12": a "+" after the spaces is the same separator
  if (entry[at] == ' ' && rest.starts_with('+')) rest = TrimSpaces(rest.substr(1));
  split.AddOn = rest;
  split.Present = true;
  return split;
}

bool AppendAddOn(std::string_view digits, bool gap, TEncodeOutcome& out) {
  for (char c : digits)
    if (!DigitValue(static_cast<unsigned char>(c))) {
      SetConvertError(out, static_cast<unsigned char>(c));
      return false;
    }
  if (digits.size() != 2 && digits.size() != 5) {
    SetMessage(out, MessageText(msAddOnLength));
    return false;
  }
  const std::string_view parity = ParityOf(digits);
  std::string& bar = out.BarText;
  if (gap) bar += static_cast<char>(charmap::kEanAddOnGap);
  bar += static_cast<char>(charmap::kEanAddOnGuard);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0) bar += static_cast<char>(charmap::kEanAddOnSeparator);
    const int base = parity[i] == 'A' ? charmap::kEanSetA : charmap::kEanSetB;
    bar += static_cast<char>(base + (digits[i] - '0'));
  }
  return true;
}

void EncodeEanAddOn(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  const TAddOnEntry split = SplitAddOn(entry);
  EncodeEan(split.Main, options.Demo, out);
  if (!split.Present || out.Kind != eoBarcode) return;
  if (split.Main.size() == 7 || split.Main.size() == 8)
    return SetMessage(out, MessageText(msNoAddOn));
  AppendAddOn(split.AddOn, true, out);
}

namespace {

// What each code of an EAN face's string reads as: the digit of the
// leading and trailing digits and of number sets A, B and C, a space for
// the add-on's guard, nothing (0) for the other guards.
constexpr std::array<char, 256> kEanReadAs = [] {
  std::array<char, 256> readAs{};
  for (int base : {int{charmap::kEanLeadingDigit}, int{charmap::kEanSetA}, int{charmap::kEanSetB},
                   int{charmap::kEanSetC}, int{charmap::kEanTrailingDigit}})
    for (int d = 0; d <= 9; ++d)
      if (readAs[static_cast<std::size_t>(base + d)] == 0)
        readAs[static_cast<std::size_t>(base + d)] = static_cast<char>('0' + d);
  readAs[charmap::kEanAddOnGuard] = ' ';
  return readAs;
}();

}  // namespace

std::string EanReadable(const TEncodeOutcome& out) {
  if (out.Kind != eoBarcode) return {};
  // Into a buffer on the stack first: the string is made once, and a
  // number of up to 15 characters needs no allocation.
  std::array<char, 64> buffer;
  std::string number;
  std::size_t n = 0;
  for (char c : out.BarText) {
    const char read = kEanReadAs[static_cast<unsigned char>(c)];
    if (read == 0) continue;
    buffer[n++] = read;
    if (n == buffer.size()) number.append(buffer.data(), n), n = 0;
  }
  number.append(buffer.data(), n);
  return number;
}

void EncodeUpcAAddOn(std::string_view entry, const TSymbologyOptions& options,
                     TEncodeOutcome& out) {
  const TAddOnEntry split = SplitAddOn(entry);
  EncodeUpcA(split.Main, options, out);
  if (split.Present && out.Kind == eoBarcode) AppendAddOn(split.AddOn, true, out);
}
