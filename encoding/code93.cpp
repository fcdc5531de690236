#include "encoding/code93.h"

#include <array>

#include "encoding/c39ext.h"
#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// The 47 values: the 43 characters shared with Code 39 (0-42), then the
// shifts ($) (%) (/) (+) (43-46), each drawn by its own code.
constexpr std::string_view kData = charmap::kCode93Data;
constexpr std::string_view kShifts = charmap::kCode93Shifts;
static_assert(kData == charmap::kCode39Data && kShifts.size() == 4);

constexpr auto kValue = [] {
  std::array<signed char, 256> values{};
  values.fill(-1);
  for (std::size_t v = 0; v < kData.size(); ++v)
    values[static_cast<unsigned char>(kData[v])] = static_cast<signed char>(v);
  for (std::size_t v = 0; v < kShifts.size(); ++v)
    values[static_cast<unsigned char>(kShifts[v])] = static_cast<signed char>(kData.size() + v);
  return values;
}();

char CharOf(int value) {
  return value < static_cast<int>(kData.size())
             ? kData[static_cast<std::size_t>(value)]
             : kShifts[static_cast<std::size_t>(value) - kData.size()];
}

// The Code 93 characters of an ASCII character in full ASCII: Code 39's
// pairs with Code 93's own shifts, and $ % + / as themselves, which Code 93
// has beside its shifts.
std::string FullAscii93(unsigned char c) {
  if (c == '$' || c == '%' || c == '+' || c == '/') return std::string(1, static_cast<char>(c));
  std::string chars(FullAscii39(c));
  if (chars.size() == 2) chars[0] = kShifts[std::string_view("$%/+").find(chars[0])];
  return chars;
}

void Finish(std::string_view symbolChars, std::string_view entry, TEncodeOutcome& out) {
  out.Reset();
  out.Kind = eoBarcode;
  out.BarText += charmap::kCode93Start;
  out.BarText += symbolChars;
  out.BarText += Code93Checks(symbolChars);
  out.BarText += charmap::kCode93Stop;
  out.HasPlainLine = true;
  out.PlainLine = entry;
}

bool Refused(std::string_view entry, TEncodeOutcome& out) {
  if (entry.empty()) {
    SetMessage(out, MessageText(msEmptyEntry));
    return true;
  }
  if (entry.size() > kMaxCode93) {
    SetMessage(out, TooLong(kMaxCode93));
    return true;
  }
  return false;
}

}  // namespace

std::string Code93Checks(std::string_view symbolChars) {
  std::string checks;
  for (int most : {20, 15}) {
    int sum = 0, weight = 1;
    const std::string chars = std::string(symbolChars) + checks;
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
      sum += weight * kValue[static_cast<unsigned char>(*it)];
      weight = weight == most ? 1 : weight + 1;
    }
    checks += CharOf(sum % 47);
  }
  return checks;
}

void EncodeCode93(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  if (Refused(entry, out)) return;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const auto c = static_cast<unsigned char>(entry[i]);
    if (kValue[c] < 0 || kValue[c] >= static_cast<int>(kData.size()))
      return SetMessage(out, NotDrawable(i + 1, "Code 93"));
  }
  Finish(entry, entry, out);
}

void EncodeCode93Ext(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  if (Refused(entry, out)) return;
  std::string symbolChars;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const auto c = static_cast<unsigned char>(entry[i]);
    if (c >= 128) return SetMessage(out, NotDrawable(i + 1, "Code 93"));
    symbolChars += FullAscii93(c);
  }
  Finish(symbolChars, entry, out);
}
