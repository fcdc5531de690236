#include "encoding/gs1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "encoding/c128_sets.h"
#include "encoding/gs1_ai.h"
#include "encoding/messages.h"
#include "encoding/outcome.h"
#include "encoding/quote.h"

namespace {

// GS1 General Specifications, figure 7.11-1: the 82 characters of CSET 82,
// and 7.11-3 for CSET 39 and CSET 64; for each byte a bit for each set it
// is in, bit TGs1Part::Set.
constexpr auto kInSets = [] {
  std::array<unsigned char, 256> sets{};
  const auto add = [&sets](TGs1Part::Set set, std::string_view chars) {
    for (char c : chars) sets[static_cast<unsigned char>(c)] |= 1u << set;
  };
  constexpr std::string_view kDigits = "0123456789";
  constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
  for (std::string_view chars :
       {kDigits, kUpper, kLower, std::string_view("!\"%&'()*+,-./:;<=>?_")})
    add(TGs1Part::gsCset82, chars);
  for (std::string_view chars : {kDigits, kUpper, std::string_view("#-/")})
    add(TGs1Part::gsCset39, chars);
  for (std::string_view chars : {kDigits, kUpper, kLower, std::string_view("-_=")})
    add(TGs1Part::gsCset64, chars);
  add(TGs1Part::gsNumeric, kDigits);
  return sets;
}();

// CSET 64 is base64url, where "=" pads the text to whole groups of three
// bytes: one or two of them at the end alone, and then the length a
// multiple of 3 (GS1 Barcode Syntax Dictionary, the cset64 linter).
// Otherwise the message, after the AI.
std::optional<TMessage> CheckPadding(std::string_view value) {
  const std::size_t first = value.find('=');
  if (first == std::string_view::npos) return std::nullopt;
  if (value.size() - first > 2 || value.find_first_not_of('=', first) != std::string_view::npos)
    return msGs1Padding;
  if (value.size() % 3 != 0) return msGs1PaddedLength;
  return std::nullopt;
}

// An unknown AI is whatever stood in the brackets: quoted, not copied.
std::string Field(std::string_view ai) { return Message(msGs1Field, {QuoteCp1252(ai)}); }

// Checks `data` against the AI's parts; an empty string when it fits, the
// message otherwise.
std::string CheckField(std::string_view ai, const TGs1Ai& entry, std::string_view data) {
  const std::size_t min = entry.MinLength(), max = entry.MaxLength();
  if (data.size() < min || data.size() > max) {
    if (min == max) return Message(msGs1Exactly, {Field(ai), std::to_string(min)});
    if (data.size() < min) return Message(msGs1AtLeast, {Field(ai), std::to_string(min)});
    return Message(msGs1AtMost, {Field(ai), std::to_string(max)});
  }
  std::size_t at = 0;
  for (std::size_t k = 0; k < entry.PartCount && at < data.size(); ++k) {
    const TGs1Part& part = entry.Parts[k];
    const std::size_t n = std::min<std::size_t>(part.Max, data.size() - at);
    if (n < part.Min) return Message(msGs1WrongLength, {Field(ai)});  // an optional part cut short
    const std::string_view value = data.substr(at, n);
    const unsigned bit = 1u << part.Chars;
    if (part.Chars != TGs1Part::gsNumeric || !AllDigits(value)) {
      for (std::size_t i = 0; i < n; ++i)
        if ((kInSets[static_cast<unsigned char>(value[i])] & bit) == 0)
          return Message(msGs1BadChar, {Field(ai), std::to_string(at + i + 1)});
    }
    if (part.Chars == TGs1Part::gsCset64) {
      if (const std::optional<TMessage> padding = CheckPadding(value))
        return Message(*padding, {Field(ai)});
    }
    if (part.Rule == TGs1Part::gcMod10) {
      // Weights 3, 1, 3 ... from the digit left of the check digit.
      const std::string_view body = value.substr(0, n - 1);
      const int right = Mod10CheckDigit(body, body.size() % 2 == 1 ? 3 : 1).Digit;
      if (value.back() - '0' != right)
        return Field(ai) + ": " + WrongCheckDigit(std::to_string(right));
    }
    if ((part.Rule == TGs1Part::gcDate || part.Rule == TGs1Part::gcDateOnly) &&
        !Gs1ValidDate(value, part.Rule == TGs1Part::gcDate))
      return Message(msGs1BadDate, {Field(ai), value});
    at += n;
  }
  return {};
}

}  // namespace

// February has 29 days when YY is a multiple of 4 (in the 100 years that
// GS1's century rule picks, the only century year is 2000, a leap year).
bool Gs1ValidDate(std::string_view d, bool dayZero) {
  const int yy = (d[0] - '0') * 10 + (d[1] - '0');
  const int mm = (d[2] - '0') * 10 + (d[3] - '0');
  const int dd = (d[4] - '0') * 10 + (d[5] - '0');
  if (mm < 1 || mm > 12) return false;
  constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int last = mm == 2 && yy % 4 != 0 ? 28 : kDays[mm - 1];
  return dd <= last && (dd >= 1 || dayZero);
}

bool InGs1Set(unsigned char c, TGs1Part::Set set) { return (kInSets[c] >> set & 1u) != 0; }


void ParseGs1(std::string_view entry, TGs1Data& out) { ParseGs1(entry, out, kMaxData128); }

namespace {

std::string_view Between(const char* from, const char* to) {
  return {from, static_cast<std::size_t>(to - from)};
}

// From `p` to the first ")" or "(", or to `end`: the end of an AI.
const char* AiEnd(const char* p, const char* end) {
  while (p < end && *p != ')' && *p != '(') ++p;
  return p;
}

// From `p` to the next "(", or to `end`: the end of a field's data.
const char* DataEnd(const char* p, const char* end) {
  const void* open = std::memchr(p, '(', static_cast<std::size_t>(end - p));
  return open != nullptr ? static_cast<const char*>(open) : end;
}

}  // namespace

void ParseGs1(std::string_view entry, TGs1Data& out, std::size_t maxData) {
  out.Ok = false;
  out.Message.clear();
  // Never longer than the entry: a separator takes the place of "(" and ")".
  out.Data.resize(entry.size());
  char* data = out.Data.data();
  // Data holds the fields before a refusal.
  const auto refuse = [&out, &data](std::string message) {
    out.Data.resize(static_cast<std::size_t>(data - out.Data.data()));
    out.Message = std::move(message);
  };
  // Every field opens with "(": whatever else stands first would be taken
  // for the opening bracket and lost from the data.
  if (!entry.empty() && entry.front() != '(') return refuse(Message(msNotGs1, {"1"}));
  const char* p = entry.data();
  const char* const end = p + entry.size();
  bool separator = false;  // the field before needs an FNC1 after it
  while (p < end) {
    // p is at "(": the first character of the entry, or where the data of
    // the field before stopped. The AI runs to ")", its data to the next
    // "(" or the end.
    const char* const close = AiEnd(p + 1, end);
    if (close == end || *close == '(')
      return refuse(Message(msGs1NoClose, {QuoteCp1252(Between(p, close))}));
    const char* const next = DataEnd(close + 1, end);
    const std::string_view ai = Between(p + 1, close);
    const std::string_view value = Between(close + 1, next);
    p = next;
    const TGs1Ai* known = FindGs1Ai(ai);
    if (!known) return refuse(Message(msGs1Unknown, {Field(ai)}));
    if (value.empty()) return refuse(Message(msGs1NoData, {Field(ai)}));
    if (std::string message = CheckField(ai, *known, value); !message.empty())
      return refuse(std::move(message));
    if (separator) *data++ = static_cast<char>(kFnc1Data);
    data = std::copy(ai.begin(), ai.end(), data);
    data = std::copy(value.begin(), value.end(), data);
    separator = !Gs1PredefinedLength(ai);
  }
  out.Data.resize(static_cast<std::size_t>(data - out.Data.data()));
  if (out.Data.size() > maxData) return refuse(TooLong(maxData));
  out.Ok = true;
}

void ParseGs1Utf8(std::string_view utf8, TGs1Data& out) {
  std::size_t position = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++position;
    if (static_cast<unsigned char>(c) >= 0x80) {
      out.Ok = false;
      out.Data.clear();
      out.Message = Message(msNotGs1, {std::to_string(position)});
      return;
    }
  }
  ParseGs1(utf8, out, SIZE_MAX);
}
