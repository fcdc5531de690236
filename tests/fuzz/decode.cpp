#include "tests/fuzz/decode.h"

#include <algorithm>
#include <vector>

namespace {

// Code 39's 43 data characters; "*" is start and stop.
constexpr std::string_view kCode39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool OnlyDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), IsDigit); }
unsigned char Code(char c) { return static_cast<unsigned char>(c); }

std::string TwoDigits(int v) {
  return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

std::optional<std::string> Decode39(std::string_view bar) {
  if (bar.size() < 3 || bar.front() != '*' || bar.back() != '*') return std::nullopt;
  std::string_view data = bar.substr(1, bar.size() - 2);
  if (data.find_first_not_of(kCode39) != std::string_view::npos) return std::nullopt;
  return std::string(data);
}

// Start 34, stop 35; pair 00-89 is code 36-125, pair 90-99 code 160-169.
std::optional<std::string> DecodeItf(std::string_view bar) {
  if (bar.size() < 3 || Code(bar.front()) != 34 || Code(bar.back()) != 35) return std::nullopt;
  std::string digits;
  for (char c : bar.substr(1, bar.size() - 2)) {
    const int code = Code(c);
    if (code >= 36 && code <= 125)
      digits += TwoDigits(code - 36);
    else if (code >= 160 && code <= 169)
      digits += TwoDigits(code - 70);
    else
      return std::nullopt;
  }
  return digits;
}

// Value v is code v + 32 (0-94) or v + 71 (95-102); starts A 161, B 162,
// C 163 (values 103, 104, 105), stop 164, FNC1 165 (value 102). The check
// value is the start value plus each value times its position, mod 103.
std::optional<int> Value128(unsigned char code) {
  if (code >= 32 && code <= 126) return code - 32;
  if (code == 165) return 102;
  if (code >= 166 && code <= 173) return code - 71;
  return std::nullopt;
}

std::optional<std::string> Decode128(TSymbology symbology, std::string_view bar) {
  if (bar.size() < 4 || Code(bar.back()) != 164) return std::nullopt;
  const int start = Code(bar.front());
  const bool setC = symbology == TSymbology::Code128C;
  const int wanted = symbology == TSymbology::Code128A ? 161 : setC ? 163 : 162;
  if (start != wanted) return std::nullopt;
  std::string_view data = bar.substr(1, bar.size() - 3);
  int sum = start - 161 + 103;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto v = Value128(Code(data[i]));
    if (!v) return std::nullopt;
    sum += static_cast<int>(i + 1) * *v;
  }
  const auto check = Value128(Code(bar[bar.size() - 2]));
  if (!check || *check != sum % 103 || Code(bar[bar.size() - 2]) == 165) return std::nullopt;
  if (symbology == TSymbology::Ean128) {
    if (data.empty() || Code(data.front()) != 165) return std::nullopt;
    data.remove_prefix(1);
  }
  if (data.find('\xA5') != std::string_view::npos) return std::nullopt;  // FNC1 inside
  if (!setC) return std::string(data);
  std::string digits;
  for (char c : data) {
    const int v = *Value128(Code(c));
    if (v > 99) return std::nullopt;
    digits += TwoDigits(v);
  }
  return digits;
}

// Code 128 read as a scanner reads it (ISO/IEC 15417): the start chooses
// subset A, B or C; in A values 0-63 are ASCII 32-95 and 64-95 the controls
// 0-31, in B values 0-95 are ASCII 32-127, in C values 0-99 digit pairs;
// 98 shifts the next character between A and B, 99, 100 and 101 switch to
// C, B and A (100 in B and 101 in A being FNC4, which our strings never
// hold), 102 is FNC1: the GS1 mark right after the start, a field separator
// (GS, 29) elsewhere. FNC2 and FNC3 are not data.
std::optional<std::string> Interpret128(std::string_view bar, bool gs1) {
  if (bar.size() < 4 || Code(bar.back()) != 164) return std::nullopt;
  const int start = Code(bar.front());
  if (start < 161 || start > 163) return std::nullopt;
  std::string_view data = bar.substr(1, bar.size() - 3);
  std::vector<int> values;
  int sum = start - 161 + 103;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto v = Value128(Code(data[i]));
    if (!v) return std::nullopt;
    values.push_back(*v);
    sum += static_cast<int>(i + 1) * *v;
  }
  const auto check = Value128(Code(bar[bar.size() - 2]));
  if (!check || *check != sum % 103 || Code(bar[bar.size() - 2]) == 165) return std::nullopt;
  if (gs1 != (!values.empty() && values.front() == 102)) return std::nullopt;
  char set = static_cast<char>('A' + start - 161);
  bool shift = false;
  std::string text;
  for (std::size_t i = gs1 ? 1 : 0; i < values.size(); ++i) {
    const int v = values[i];
    const char current = shift ? (set == 'A' ? 'B' : 'A') : set;
    shift = false;
    if (v == 102) {
      text += '\x1D';
    } else if (current == 'C') {
      if (v < 100)
        text += TwoDigits(v);
      else
        set = v == 100 ? 'B' : 'A';
    } else if (v < 96) {
      text += static_cast<char>(current == 'A' && v >= 64 ? v - 64 : v + 32);
    } else if (v == 98 && set != 'C') {
      shift = true;
    } else if (v == 99) {
      set = 'C';
    } else if ((v == 100 && current == 'A') || (v == 101 && current == 'B')) {
      set = v == 100 ? 'B' : 'A';
    } else {
      return std::nullopt;  // FNC2, FNC3, FNC4
    }
  }
  if (shift) return std::nullopt;
  return text;
}

// Guards 34 at both ends and 35 in the centre. Left digits in set A are
// codes 58-67, in set B 68-77; right digits (set C) 78-87; the EAN-13
// first digit stands as itself (48-57) and chooses the sets of digits 2-7.
std::optional<std::string> DecodeEan(std::string_view bar) {
  constexpr std::string_view kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                            "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
  std::string digits;
  std::string sets;
  std::size_t i = 0;
  if (bar.size() == 16 && IsDigit(bar[0])) digits += bar[i++];  // EAN-13
  // EAN-8 11 characters, UPC-A 15, EAN-13 16.
  const std::size_t half = bar.size() == 11 ? 4 : 6;
  if (bar.size() != i + 2 * half + 3 || (i == 1 && half != 6)) return std::nullopt;
  if (Code(bar[i]) != 34 || Code(bar[i + half + 1]) != 35 || Code(bar.back()) != 34)
    return std::nullopt;
  for (std::size_t k = 0; k < half; ++k) {
    const int code = Code(bar[i + 1 + k]);
    if (code >= 58 && code <= 67) {
      digits += static_cast<char>('0' + code - 58);
      sets += 'A';
    } else if (code >= 68 && code <= 77) {
      digits += static_cast<char>('0' + code - 68);
      sets += 'B';
    } else {
      return std::nullopt;
    }
  }
  for (std::size_t k = 0; k < half; ++k) {
    const int code = Code(bar[i + half + 2 + k]);
    if (code < 78 || code > 87) return std::nullopt;
    digits += static_cast<char>('0' + code - 78);
  }
  const std::string allA(half, 'A');
  if (i == 1 ? sets != kParity[digits[0] - '0'] : sets != allA) return std::nullopt;
  std::string_view body(digits.data(), digits.size() - 1);
  if (Gs1CheckDigit(body) != digits.back()) return std::nullopt;
  return digits;
}

bool Drawable128(char c) {
  const int code = Code(c);
  return (code >= 32 && code <= 126) || (code >= 166 && code <= 173);
}

}  // namespace

char Gs1CheckDigit(std::string_view digits) {
  int sum = 0, weight = 3;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight = 4 - weight)
    sum = (sum + weight * (*it - '0')) % 10;
  return static_cast<char>('0' + (10 - sum) % 10);
}

std::optional<std::string> DecodeBarText(TSymbology symbology, std::string_view bar) {
  switch (symbology) {
    case TSymbology::Code39:
      return Decode39(bar);
    case TSymbology::Interleaved2of5:
      return DecodeItf(bar);
    case TSymbology::Code128A:
    case TSymbology::Code128B:
    case TSymbology::Code128C:
    case TSymbology::Ean128:
      return Decode128(symbology, bar);
    case TSymbology::Ean:
    case TSymbology::UpcA:
      return DecodeEan(bar);
    case TSymbology::Code128:
      return Interpret128(bar, false);
  }
  return std::nullopt;
}

std::optional<std::string> DecodeGs1(std::string_view bar) { return Interpret128(bar, true); }

std::optional<std::string> ExpectedData(const TSymbologyOptions& options, std::string_view entry) {
  const auto digitsUpTo = [](std::string digits, std::size_t most) -> std::optional<std::string> {
    if (digits.empty() || digits.size() > most * 2 || !OnlyDigits(digits)) return std::nullopt;
    if (digits.size() % 2 != 0) digits += '0';
    if (digits.size() > most * 2) return std::nullopt;
    return digits;
  };
  switch (options.Symbology) {
    case TSymbology::Code39:
      if (entry.empty() || entry.size() > 18 ||
          entry.find_first_not_of(kCode39) != std::string_view::npos)
        return std::nullopt;
      return std::string(entry);
    case TSymbology::Interleaved2of5: {
      std::string digits(entry);
      if (options.CheckDigit && digits.size() % 2 != 0) {
        if (!OnlyDigits(digits)) return std::nullopt;
        digits += Gs1CheckDigit(digits);
      }
      if (digits.size() > 25) return std::nullopt;  // at most 25 typed digits
      return digitsUpTo(digits, 13);
    }
    case TSymbology::Code128A:
    case TSymbology::Code128B:
      if (entry.empty() || entry.size() > 25 ||
          !std::all_of(entry.begin(), entry.end(), Drawable128))
        return std::nullopt;
      return std::string(entry);
    case TSymbology::Ean128:
      if (entry.size() > 24 || !std::all_of(entry.begin(), entry.end(), Drawable128))
        return std::nullopt;
      return std::string(entry);
    case TSymbology::Code128C:
      return digitsUpTo(std::string(entry), 25);
    case TSymbology::Ean: {
      if (!OnlyDigits(entry)) return std::nullopt;
      if (entry.size() == 7 || entry.size() == 11 || entry.size() == 12)
        return std::string(entry) + Gs1CheckDigit(entry);
      // EAN-8 and EAN-13 typed with their check digit: it must be right.
      const std::string_view body = entry.substr(0, entry.size() - 1);
      if ((entry.size() == 8 || entry.size() == 13) && Gs1CheckDigit(body) == entry.back())
        return std::string(entry);
      return std::nullopt;
    }
    case TSymbology::UpcA: {
      if (!OnlyDigits(entry)) return std::nullopt;
      if (entry.size() == 11) return std::string(entry) + Gs1CheckDigit(entry);
      const std::string_view body = entry.substr(0, entry.size() - 1);
      if (entry.size() == 12 && Gs1CheckDigit(body) == entry.back()) return std::string(entry);
      return std::nullopt;
    }
    case TSymbology::Code128:
      if (entry.empty() || entry.size() > 48 ||
          !std::all_of(entry.begin(), entry.end(), [](char c) { return Code(c) <= 127; }))
        return std::nullopt;
      return std::string(entry);
  }
  return std::nullopt;
}
