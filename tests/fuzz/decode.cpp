#include "tests/fuzz/decode.h"

#include <algorithm>
#include <vector>

#include "tests/row_cases.h"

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
std::optional<std::string> Decode2of5(std::string_view bar) {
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
// C, B and A; 100 in B and 101 in A are FNC4: once, the next data
// character is 128 higher (or lower, while latched), twice, the upper half
// is latched until two more; 102 is FNC1: the GS1 mark right after the
// start, a field separator (GS, 29) elsewhere. FNC2 and FNC3 are not data.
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
  bool upper = false;  // latched by two FNC4s
  bool fnc4 = false;   // the next data character from the other half
  std::string text;
  for (std::size_t i = gs1 ? 1 : 0; i < values.size(); ++i) {
    const int v = values[i];
    const char current = shift ? (set == 'A' ? 'B' : 'A') : set;
    const bool shifted = shift;
    shift = false;
    if (v == 102) {
      text += '\x1D';
    } else if (current == 'C') {
      if (v < 100)
        text += TwoDigits(v);
      else
        set = v == 100 ? 'B' : 'A';
    } else if (v < 96) {
      const int c = current == 'A' && v >= 64 ? v - 64 : v + 32;
      text += static_cast<char>(c + (upper != fnc4 ? 128 : 0));
      fnc4 = false;
    } else if ((v == 101 && current == 'A') || (v == 100 && current == 'B')) {
      // FNC4: the next character from the upper half, or twice the latch
      if (fnc4) {
        upper = !upper;
        fnc4 = false;
      } else {
        fnc4 = true;
      }
      if (shift) return std::nullopt;
      shift = shifted;  // FNC4 and a shift before it: the shift holds
    } else if (v == 98 && set != 'C') {
      shift = true;
    } else if (v == 99) {
      set = 'C';
    } else if ((v == 100 && current == 'A') || (v == 101 && current == 'B')) {
      if (fnc4) return std::nullopt;
      set = v == 100 ? 'B' : 'A';
    } else {
      return std::nullopt;  // FNC2, FNC3
    }
  }
  if (shift || fnc4) return std::nullopt;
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

// The add-on after an EAN-13, UPC-A or UPC-E: guard 43, then the digits
// in sets A (58-67) and B (68-77) with separator 44 between them, their
// sets those of ISO/IEC 15420 for the value (EAN-2: mod 4; EAN-5: 3 x odd
// places + 9 x even places, mod 10).
std::optional<std::string> DecodeAddOn(std::string_view bar) {
  constexpr std::string_view kTwo[4] = {"AA", "AB", "BA", "BB"};
  constexpr std::string_view kFive[10] = {"BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
                                          "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};
  if (bar.empty() || Code(bar[0]) != 43) return std::nullopt;
  std::string digits, sets;
  for (std::size_t i = 1; i < bar.size(); ++i) {
    if (i % 2 == 0) {
      if (Code(bar[i]) != 44) return std::nullopt;
      continue;
    }
    const int code = Code(bar[i]);
    if (code < 58 || code > 77) return std::nullopt;
    digits += static_cast<char>('0' + (code - 58) % 10);
    sets += code < 68 ? 'A' : 'B';
  }
  if (bar.size() % 2 != 0) return std::nullopt;  // ends in a digit
  auto d = [&](std::size_t i) { return digits[i] - '0'; };
  if (digits.size() == 2 && sets == kTwo[(10 * d(0) + d(1)) % 4]) return digits;
  if (digits.size() == 5 && sets == kFive[(3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10])
    return digits;
  return std::nullopt;
}

// An EAN symbol and, after the gap 37, its add-on: "main addon".
std::optional<std::string> DecodeEanAddOn(std::string_view bar) {
  const std::size_t gap = bar.find('\x25');
  if (gap == std::string_view::npos) return DecodeEan(bar);
  const auto main = DecodeEan(bar.substr(0, gap));
  const auto addOn = DecodeAddOn(bar.substr(gap + 1));
  if (!main || !addOn || main->size() == 8) return std::nullopt;
  return *main + " " + *addOn;
}

// The UPC-A that a UPC-E's number system and six digits stand for
// (GS1 General Specifications, zero suppression).
std::string ExpandUpce(char system, std::string_view d) {
  std::string a(1, system);
  switch (d[5]) {
    case '0':
    case '1':
    case '2':
      return a + std::string(d.substr(0, 2)) + d[5] + "0000" + std::string(d.substr(2, 3));
    case '3':
      return a + std::string(d.substr(0, 3)) + "00000" + std::string(d.substr(3, 2));
    case '4':
      return a + std::string(d.substr(0, 4)) + "00000" + d[4];
    default:
      return a + std::string(d.substr(0, 5)) + "0000" + d[5];
  }
}

// The six digits of a UPC-A that zero suppression shortens, in the order
// of the rules; empty for one it cannot.
std::string Suppressed(std::string_view a) {
  const std::string_view m = a.substr(1, 5), p = a.substr(6, 5);
  if (m[2] <= '2' && m.substr(3) == "00" && p.substr(0, 2) == "00")
    return std::string(m.substr(0, 2)) + std::string(p.substr(2)) + m[2];
  if (m.substr(3) == "00" && p.substr(0, 3) == "000")
    return std::string(m.substr(0, 3)) + std::string(p.substr(3)) + '3';
  if (m[4] == '0' && p.substr(0, 4) == "0000") return std::string(m.substr(0, 4)) + p[4] + '4';
  if (p.substr(0, 4) == "0000" && p[4] >= '5') return std::string(m) + p[4];
  return {};
}

// UPC-E: the number system as a leading digit (48-49), guard 34, six
// digits in sets A and B, end guard 36, the check digit at 88-97, then an
// add-on without a gap; the sets by the check digit, number system 1 the
// other way round.
std::optional<std::string> DecodeUpce(std::string_view bar) {
  constexpr std::string_view kSets[10] = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                          "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
  if (bar.size() < 10 || Code(bar[1]) != 34 || Code(bar[8]) != 36) return std::nullopt;
  const int system = Code(bar[0]) - 48, check = Code(bar[9]) - 88;
  if (system < 0 || system > 1 || check < 0 || check > 9) return std::nullopt;
  std::string digits, sets;
  for (std::size_t i = 2; i < 8; ++i) {
    const int code = Code(bar[i]);
    if (code < 58 || code > 77) return std::nullopt;
    digits += static_cast<char>('0' + (code - 58) % 10);
    sets += (code < 68) != (system == 1) ? 'A' : 'B';
  }
  if (sets != kSets[check]) return std::nullopt;
  const std::string upca = ExpandUpce(static_cast<char>('0' + system), digits);
  if (Gs1CheckDigit(upca) != '0' + check || Suppressed(upca) != digits) return std::nullopt;
  std::string number = static_cast<char>('0' + system) + digits + static_cast<char>('0' + check);
  if (bar.size() == 10) return number;
  const auto addOn = DecodeAddOn(bar.substr(10));
  if (!addOn) return std::nullopt;
  return number + " " + *addOn;
}

constexpr std::string_view kCodabarData = "0123456789-$:/.+";
constexpr std::string_view kCodabarEnds = "ABCDabcd";

// Codabar: a start and a stop A-D (either case), the data between them.
std::optional<std::string> DecodeCodabar(std::string_view bar) {
  if (bar.size() < 3 || kCodabarEnds.find(bar.front()) == std::string_view::npos ||
      kCodabarEnds.find(bar.back()) == std::string_view::npos ||
      bar.substr(1, bar.size() - 2).find_first_not_of(kCodabarData) != std::string_view::npos)
    return std::nullopt;
  return std::string(bar);
}

// The modulo-43 check character of Code 39 characters: their values in
// the order 0-9, A-Z, - . space $ / + %.
char Mod43(std::string_view chars) {
  constexpr std::string_view kValues = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
  int sum = 0;
  for (char c : chars) sum += static_cast<int>(kValues.find(c));
  return kValues[static_cast<std::size_t>(sum % 43)];
}

// Code 39 with the check character before the stop verified and kept, as
// a scanner without checking reads it.
std::optional<std::string> Decode39Check(std::string_view bar) {
  const auto data = Decode39(bar);
  if (!data || data->size() < 2 ||
      Mod43(std::string_view(*data).substr(0, data->size() - 1)) != data->back())
    return std::nullopt;
  return data;
}

// Full ASCII (ISO/IEC 16388): $A-$Z the controls 1-26, %A-%E 27-31, /A-/O
// ! to /, /Z :, %F-%J ; to ?, %K-%O [ to _, %P-%T { to DEL, %U NUL, %V @,
// %W `, +A-+Z the small letters; the others stand for themselves.
std::optional<std::string> FullAscii(std::string_view chars) {
  std::string text;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char c = chars[i];
    if (c != '$' && c != '%' && c != '/' && c != '+') {
      text += c;
      continue;
    }
    if (++i == chars.size()) return std::nullopt;
    const char n = chars[i];
    if (n < 'A' || n > 'Z') return std::nullopt;
    const int k = n - 'A';
    int out = -1;
    if (c == '$') out = 1 + k;
    if (c == '+') out = 'a' + k;
    if (c == '/' && k <= 14) out = '!' + k;
    if (c == '/' && n == 'Z') out = ':';
    if (c == '%') {
      constexpr std::string_view kPercent = "\x1B\x1C\x1D\x1E\x1F;<=>?[\\]^_{|}~\x7F";
      if (k < 20) out = static_cast<unsigned char>(kPercent[static_cast<std::size_t>(k)]);
      if (n == 'U') out = 0;
      if (n == 'V') out = '@';
      if (n == 'W') out = '`';
    }
    // /M and /N would be - and ., which stand for themselves in our strings
    if (out < 0 || (c == '/' && (n == 'M' || n == 'N'))) return std::nullopt;
    text += static_cast<char>(out);
  }
  return text;
}

std::optional<std::string> Decode39Ext(std::string_view bar, bool check) {
  auto data = check ? Decode39Check(bar) : Decode39(bar);
  if (!data) return std::nullopt;
  if (check) data->pop_back();
  return FullAscii(*data);
}

// Code 93 in its faces: the 43 characters of Code 39 as themselves (values
// 0-42), the shifts ($) (%) (/) (+) as "abcd" (43-46), start "[", stop "]",
// C and K before the stop (weights 1-20 and 1-15 from the right, mod 47).
constexpr std::string_view kCode93 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%abcd";

std::optional<std::string> Decode93(std::string_view bar, bool fullAscii) {
  if (bar.size() < 4 || bar.front() != '[' || bar.back() != ']') return std::nullopt;
  std::vector<int> values;
  for (char c : bar.substr(1, bar.size() - 2)) {
    const std::size_t v = kCode93.find(c);
    if (v == std::string_view::npos) return std::nullopt;
    values.push_back(static_cast<int>(v));
  }
  for (std::size_t most : {15u, 20u}) {  // K over all before it, then C
    if (values.size() < 2) return std::nullopt;
    const int check = values.back();
    values.pop_back();
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
      sum += values[values.size() - 1 - i] * static_cast<int>(i % most + 1);
    if (sum % 47 != check) return std::nullopt;
  }
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    if (v < 43) {
      text += kCode93[static_cast<std::size_t>(v)];
      continue;
    }
    // a shift and a capital: Code 39's full ASCII with Code 93's shifts
    if (!fullAscii || i + 1 == values.size() || values[i + 1] < 10 || values[i + 1] > 35)
      return std::nullopt;
    const char letter = kCode93[static_cast<std::size_t>(values[++i])];
    const int k = letter - 'A';
    int out = -1;
    if (v == 43) out = k + 1;                           // ($)A-Z: 1-26
    if (v == 46) out = 'a' + k;                         // (+)A-Z
    if (v == 45 && k <= 11) out = '!' + k;              // (/)A-L: ! to ,
    if (v == 45 && letter == 'O') return std::nullopt;  // "/" is its own
    if (v == 45 && letter == 'Z') out = ':';
    if (v == 44) {
      constexpr std::string_view kPercent = "\x1B\x1C\x1D\x1E\x1F;<=>?[\\]^_{|}~\x7F";
      if (k < 20) out = static_cast<unsigned char>(kPercent[static_cast<std::size_t>(k)]);
      if (letter == 'U') out = 0;
      if (letter == 'V') out = '@';
      if (letter == 'W') out = '`';
    }
    // the shifted forms of characters that stand for themselves are not
    // what our encoder writes: $ % + / - . and space
    if (out < 0 || (v == 45 && (letter == 'D' || letter == 'E' || letter == 'K')))
      return std::nullopt;
    text += static_cast<char>(out);
  }
  return text;
}

// The 4-state codes: one of F A D T per bar; a character is four bars, two
// of them ascending and two descending, its row in the 6 x 6 table of 0-9,
// A-Z given by the ascenders, its column by the descenders.
constexpr std::string_view kFourState = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::optional<std::string> DecodeFourState(std::string_view bars, bool royal) {
  if (royal) {
    if (bars.size() < 10 || bars.front() != 'A' || bars.back() != 'F') return std::nullopt;
    bars = bars.substr(1, bars.size() - 2);
  }
  if (bars.empty() || bars.size() % 4 != 0) return std::nullopt;
  constexpr unsigned kValues[] = {0b0011, 0b0101, 0b0110, 0b1001, 0b1010, 0b1100};
  const auto valueOf = [&](unsigned bits) -> int {
    for (int v = 0; v < 6; ++v)
      if (kValues[v] == bits) return v;
    return -1;
  };
  std::string text;
  int rows = 0, columns = 0;
  for (std::size_t i = 0; i < bars.size(); i += 4) {
    unsigned up = 0, down = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      const char s = bars[i + b];
      if (std::string_view("FADT").find(s) == std::string_view::npos) return std::nullopt;
      up = up * 2 + ((s == 'F' || s == 'A') ? 1 : 0);
      down = down * 2 + ((s == 'F' || s == 'D') ? 1 : 0);
    }
    const int row = valueOf(up), column = valueOf(down);
    if (row < 0 || column < 0) return std::nullopt;
    if (royal && i + 4 == bars.size()) {  // the check character
      if (row != (rows + 5) % 6 || column != (columns + 5) % 6) return std::nullopt;
      break;
    }
    rows += row + 1, columns += column + 1;
    text += kFourState[static_cast<std::size_t>(row * 6 + column)];
  }
  return text;
}

// MSI: "[", the digits, "]".
std::optional<std::string> DecodeMsi(std::string_view bar) {
  if (bar.size() < 3 || bar.front() != '[' || bar.back() != ']') return std::nullopt;
  const std::string_view digits = bar.substr(1, bar.size() - 2);
  if (!OnlyDigits(digits)) return std::nullopt;
  return std::string(digits);
}

char MsiCheck10(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int d = (digits[digits.size() - 1 - i] - '0') * (i % 2 == 0 ? 2 : 1);
    sum += d / 10 + d % 10;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Deutsche Post: weights 4 and 9 from the left.
char DeutschePostCheck(std::string_view digits) {
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += (i % 2 == 0 ? 4 : 9) * (digits[i] - '0');
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The number with its check digit, from `length` - 1 digits or `length`
// with the right one; std::nullopt otherwise.
std::optional<std::string> WithCheck(std::string_view entry, std::size_t length,
                                     char (*check)(std::string_view)) {
  if (!OnlyDigits(entry) || (entry.size() != length && entry.size() + 1 != length))
    return std::nullopt;
  const std::string_view body = entry.substr(0, length - 1);
  const char right = check(body);
  if (entry.size() == length && entry.back() != right) return std::nullopt;
  return std::string(body) + right;
}

char Gs1Check(std::string_view digits);

bool Drawable128(char c) {
  const int code = Code(c);
  return (code >= 32 && code <= 126) || (code >= 166 && code <= 173);
}

char Gs1Check(std::string_view digits) { return Gs1CheckDigit(digits); }

std::optional<std::string> DigitsUpTo(std::string digits, std::size_t most) {
  if (digits.empty() || digits.size() > most * 2 || !OnlyDigits(digits)) return std::nullopt;
  if (digits.size() % 2 != 0) digits += '0';
  if (digits.size() > most * 2) return std::nullopt;
  return digits;
}

bool IsDigits(std::string_view s) { return !s.empty() && OnlyDigits(s); }

// An EAN/UPC entry and its add-on, split at the first space or "+".
struct TSplit {
  std::string_view Main, AddOn;
  bool Present = false;
};

void Trim(std::string_view& r) {
  while (!r.empty() && r.front() == ' ') r.remove_prefix(1);
  while (!r.empty() && r.back() == ' ') r.remove_suffix(1);
}

TSplit Split(std::string_view e) {
  TSplit t{e, {}, false};
  const std::size_t at = e.find_first_of(" +");
  if (at == std::string_view::npos) return t;
  t.Main = e.substr(0, at);
  std::string_view rest = e.substr(at + 1);
  Trim(rest);
  if (e[at] == ' ' && rest.starts_with('+')) {
    rest.remove_prefix(1);
    Trim(rest);
  }
  t.AddOn = rest;
  t.Present = true;
  return t;
}

bool AddOnOk(std::string_view a) { return IsDigits(a) && (a.size() == 2 || a.size() == 5); }

}  // namespace

char Gs1CheckDigit(std::string_view digits) {
  int sum = 0, weight = 3;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight = 4 - weight)
    sum = (sum + weight * (*it - '0')) % 10;
  return static_cast<char>('0' + (10 - sum) % 10);
}

std::optional<std::string> DecodeBarText(const TSymbologyOptions& options, std::string_view bar) {
  const row_cases::TRowCases* cases = row_cases::CasesOf(options.Symbology);
  if (cases == nullptr || cases->Fuzz.Read == nullptr) return std::nullopt;
  return cases->Fuzz.Read(options, bar);
}

std::optional<std::string> ExpectedData(const TSymbologyOptions& options, std::string_view entry) {
  const row_cases::TRowCases* cases = row_cases::CasesOf(options.Symbology);
  if (cases == nullptr || cases->Fuzz.Expect == nullptr) return std::nullopt;
  return cases->Fuzz.Expect(options, entry);
}

bool ImbShape(std::string_view bar) {
  return bar.size() == 65 && bar.find_first_not_of("FADT") == std::string_view::npos;
}

std::optional<std::string> DecodeGs1(std::string_view bar) { return Interpret128(bar, true); }

bool ReadsStrings(TSymbology symbology) { return !RowOf(symbology).Matrix; }

namespace fuzz_read {

std::optional<std::string> Code39(const TSymbologyOptions& options, std::string_view bar) {
  return options.CheckDigit ? Decode39Check(bar) : Decode39(bar);
}

std::optional<std::string> Code39Ext(const TSymbologyOptions& options, std::string_view bar) {
  return Decode39Ext(bar, options.CheckDigit);
}

std::optional<std::string> Upce(const TSymbologyOptions&, std::string_view bar) {
  return DecodeUpce(bar);
}

// the EAN-13 of a Bookland, ISMN or ISSN prefix
std::optional<std::string> Isbn(const TSymbologyOptions&, std::string_view bar) {
  const auto number = DecodeEanAddOn(bar);
  if (!number || number->size() < 13 || (number->size() > 13 && (*number)[13] != ' ') ||
      !(number->starts_with("977") || number->starts_with("978") || number->starts_with("979")))
    return std::nullopt;
  return number;
}

std::optional<std::string> Codabar(const TSymbologyOptions&, std::string_view bar) {
  return DecodeCodabar(bar);
}

std::optional<std::string> TwoOf5(const TSymbologyOptions&, std::string_view bar) {
  return Decode2of5(bar);
}

std::optional<std::string> Code128Set(const TSymbologyOptions& options, std::string_view bar) {
  return Decode128(options.Symbology, bar);
}

std::optional<std::string> EanAddOn(const TSymbologyOptions&, std::string_view bar) {
  return DecodeEanAddOn(bar);
}

std::optional<std::string> Code128Auto(const TSymbologyOptions&, std::string_view bar) {
  return Interpret128(bar, false);
}

std::optional<std::string> Pzn(const TSymbologyOptions&, std::string_view bar) {
  return Decode39(bar);
}

std::optional<std::string> Code93(const TSymbologyOptions&, std::string_view bar) {
  return Decode93(bar, false);
}

std::optional<std::string> Code93Ext(const TSymbologyOptions&, std::string_view bar) {
  return Decode93(bar, true);
}

std::optional<std::string> Msi(const TSymbologyOptions&, std::string_view bar) {
  return DecodeMsi(bar);
}

std::optional<std::string> Rm4scc(const TSymbologyOptions&, std::string_view bar) {
  return DecodeFourState(bar, true);
}

std::optional<std::string> Kix(const TSymbologyOptions&, std::string_view bar) {
  return DecodeFourState(bar, false);
}

}  // namespace fuzz_read

namespace fuzz_expect {

std::optional<std::string> Code39(const TSymbologyOptions& options, std::string_view entry) {
  if (entry.empty() || entry.size() > 18 ||
      entry.find_first_not_of(kCode39) != std::string_view::npos)
    return std::nullopt;
  return options.CheckDigit ? std::string(entry) + Mod43(entry) : std::string(entry);
}

std::optional<std::string> Code39Ext(const TSymbologyOptions&, std::string_view entry) {
  if (entry.empty() || entry.size() > 18 ||
      !std::all_of(entry.begin(), entry.end(), [](char c) { return Code(c) < 128; }))
    return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> Codabar(const TSymbologyOptions&, std::string_view entry) {
  const bool start = !entry.empty() && kCodabarEnds.find(entry.front()) != std::string_view::npos;
  const bool stop = entry.size() > 1 && kCodabarEnds.find(entry.back()) != std::string_view::npos;
  if (start != stop) return std::nullopt;
  const std::string_view data = start ? entry.substr(1, entry.size() - 2) : entry;
  if (data.empty() || data.size() > 40 ||
      data.find_first_not_of(kCodabarData) != std::string_view::npos)
    return std::nullopt;
  return start ? std::string(entry) : "A" + std::string(entry) + "B";
}

std::optional<std::string> Upce(const TSymbologyOptions&, std::string_view entry) {
  const TSplit t = Split(entry);
  if ((t.Present && !AddOnOk(t.AddOn)) || !IsDigits(t.Main)) return std::nullopt;
  const std::string_view m = t.Main;
  std::string seven;
  char typed = 0;
  if (m.size() == 6) seven = "0" + std::string(m);
  if (m.size() == 7 || m.size() == 8) seven = m.substr(0, 7);
  if (m.size() == 8) typed = m[7];
  if (m.size() == 11 || m.size() == 12) {
    const std::string six = Suppressed(m.substr(0, 11));
    if (six.empty()) return std::nullopt;
    seven = m[0] + six;
    if (m.size() == 12) typed = m[11];
  }
  if (seven.empty() || (seven[0] != '0' && seven[0] != '1')) return std::nullopt;
  const std::string upca = ExpandUpce(seven[0], std::string_view(seven).substr(1));
  if (Suppressed(upca) != seven.substr(1)) return std::nullopt;
  const char check = Gs1CheckDigit(upca);
  if (typed != 0 && typed != check) return std::nullopt;
  return seven + check + (t.Present ? " " + std::string(t.AddOn) : "");
}

std::optional<std::string> Interleaved2of5(const TSymbologyOptions& options,
                                           std::string_view entry) {
  std::string digits(entry);
  if (options.CheckDigit && digits.size() % 2 != 0) {
    if (!OnlyDigits(digits)) return std::nullopt;
    digits += Gs1CheckDigit(digits);
  }
  if (digits.size() > 25) return std::nullopt;  // at most 25 typed digits
  return DigitsUpTo(digits, 13);
}

std::optional<std::string> Code128AB(const TSymbologyOptions&, std::string_view entry) {
  if (entry.empty() || entry.size() > 25 || !std::all_of(entry.begin(), entry.end(), Drawable128))
    return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> Ean128(const TSymbologyOptions&, std::string_view entry) {
  if (entry.size() > 24 || !std::all_of(entry.begin(), entry.end(), Drawable128))
    return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> Code128C(const TSymbologyOptions&, std::string_view entry) {
  return DigitsUpTo(std::string(entry), 25);
}

std::optional<std::string> Ean(const TSymbologyOptions&, std::string_view entry) {
  const TSplit t = Split(entry);
  const std::string_view main = t.Main;
  if (!OnlyDigits(main)) return std::nullopt;
  std::string number;
  if (main.size() == 7 || main.size() == 11 || main.size() == 12)
    number = std::string(main) + Gs1CheckDigit(main);
  // EAN-8 and EAN-13 typed with their check digit: it must be right.
  const std::string_view body = main.substr(0, main.empty() ? 0 : main.size() - 1);
  if ((main.size() == 8 || main.size() == 13) && Gs1CheckDigit(body) == main.back())
    number = std::string(main);
  if (number.empty()) return std::nullopt;
  if (!t.Present) return number;
  if (number.size() == 8 || !AddOnOk(t.AddOn)) return std::nullopt;
  return number + " " + std::string(t.AddOn);
}

std::optional<std::string> UpcA(const TSymbologyOptions&, std::string_view entry) {
  const TSplit t = Split(entry);
  const std::string_view main = t.Main;
  if (!OnlyDigits(main)) return std::nullopt;
  std::string number;
  if (main.size() == 11) number = std::string(main) + Gs1CheckDigit(main);
  const std::string_view body = main.substr(0, main.empty() ? 0 : main.size() - 1);
  if (main.size() == 12 && Gs1CheckDigit(body) == main.back()) number = std::string(main);
  if (number.empty() || (t.Present && !AddOnOk(t.AddOn))) return std::nullopt;
  return t.Present ? number + " " + std::string(t.AddOn) : number;
}

// ASCII, and Latin-1 through FNC4; Windows-1252's 128-159 are not
std::optional<std::string> Code128(const TSymbologyOptions&, std::string_view entry) {
  if (entry.empty() || entry.size() > 48 ||
      !std::all_of(entry.begin(), entry.end(),
                   [](char c) { return Code(c) < 128 || Code(c) >= 160; }))
    return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> Leitcode(const TSymbologyOptions&, std::string_view entry) {
  return WithCheck(entry, 14, DeutschePostCheck);
}

std::optional<std::string> Identcode(const TSymbologyOptions&, std::string_view entry) {
  return WithCheck(entry, 12, DeutschePostCheck);
}

std::optional<std::string> Itf14(const TSymbologyOptions&, std::string_view entry) {
  return WithCheck(entry, 14, Gs1Check);
}

// PZN8 (7 digits, or 8 with the check digit) weighs 1-7, PZN7 (6) 2-7
std::optional<std::string> Pzn(const TSymbologyOptions&, std::string_view entry) {
  if (!OnlyDigits(entry) || entry.size() < 6 || entry.size() > 8) return std::nullopt;
  const std::string_view body = entry.substr(0, std::min<std::size_t>(entry.size(), 7));
  int sum = 0;
  for (std::size_t i = 0; i < body.size(); ++i)
    sum += static_cast<int>(i + 8 - body.size()) * (body[i] - '0');
  if (sum % 11 == 10) return std::nullopt;
  const char right = static_cast<char>('0' + sum % 11);
  if (entry.size() == 8 && entry.back() != right) return std::nullopt;
  return "-" + std::string(body) + right;
}

std::optional<std::string> Code93(const TSymbologyOptions&, std::string_view entry) {
  if (entry.empty() || entry.size() > 40 ||
      entry.find_first_not_of(kCode93.substr(0, 43)) != std::string_view::npos)
    return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> Code93Ext(const TSymbologyOptions&, std::string_view entry) {
  if (entry.empty() || entry.size() > 40 ||
      !std::all_of(entry.begin(), entry.end(), [](char c) { return Code(c) < 128; }))
    return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> Msi(const TSymbologyOptions& options, std::string_view entry) {
  if (entry.empty() || entry.size() > 30 || !OnlyDigits(entry)) return std::nullopt;
  // modulo 10, 11, 10+10 or 11+10: modulo 11 weighs 2-7 from the right
  const int check = ValueOf(options.Values, voMsiCheck);
  std::string digits(entry);
  if (check == 1 || check == 3) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i)
      sum += static_cast<int>(i % 6 + 2) * (digits[digits.size() - 1 - i] - '0');
    digits += std::to_string((11 - sum % 11) % 11);
  } else {
    digits += MsiCheck10(digits);
  }
  if (check >= 2) digits += MsiCheck10(digits);
  return digits;
}

// Royal Mail's at most 20 characters, KIX's 18, in either case.
std::optional<std::string> FourState(std::string_view entry, std::size_t most) {
  std::string upper;
  for (char c : entry) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  if (upper.empty() || upper.size() > most ||
      upper.find_first_not_of(kFourState) != std::string::npos)
    return std::nullopt;
  return upper;
}

std::optional<std::string> Rm4scc(const TSymbologyOptions&, std::string_view entry) {
  return FourState(entry, 20);
}

std::optional<std::string> Kix(const TSymbologyOptions&, std::string_view entry) {
  return FourState(entry, 18);
}

}  // namespace fuzz_expect
